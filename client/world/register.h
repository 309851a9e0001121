#pragma once

namespace vesk {

/// Adds the map, the hero, the avatars, their camera and their input to the world scene.
void RegisterWorld();

}  // namespace vesk
