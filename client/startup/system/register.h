#pragma once

namespace vesk {

/// Adds the screens that concern the client rather than the game: network error, settings, updates, help and the like.
void RegisterSystemScreens();

}  // namespace vesk
