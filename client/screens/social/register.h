#pragma once

namespace vesk {

/// Adds the chat and the player menus.
void RegisterSocial();

}  // namespace vesk
