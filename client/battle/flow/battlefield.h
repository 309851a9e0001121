#pragma once

#include "engine/scene/scene_object.h"

namespace vesk {

/// Builds the field into the world's scene: backdrops, seats, the stage, the camera and the battle manager.
void AddBattlefield(SceneObject& scene);

}  // namespace vesk
