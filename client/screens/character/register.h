#pragma once

namespace vesk {

/// Adds the character screen and its dialogs.
void RegisterCharacter();

}  // namespace vesk
