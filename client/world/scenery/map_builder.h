#pragma once

#include "client/world/scenery/map_plan.h"
#include "engine/scene/scene_object.h"

namespace vesk::scenery {

/// Puts the plan's ground, props and obstacles below `map`.
void BuildMap(SceneObject& map, const std::shared_ptr<const MapPlan>& plan);

}  // namespace vesk::scenery
