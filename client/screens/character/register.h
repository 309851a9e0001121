#pragma once

namespace vesk {

/// The character's own screens.
void RegisterCharacter();

}  // namespace vesk
