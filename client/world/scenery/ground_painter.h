#pragma once

#include "client/world/scenery/map_plan.h"

namespace vesk::scenery {

/// The plan's regions as one SVG document. What is painted here costs nothing once its tile has been rasterised.
Art PaintGround(const MapPlan& plan);

}  // namespace vesk::scenery
