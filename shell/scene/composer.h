#pragma once

#include "engine/drawing/camera.h"
#include "shell/scene/art_cache.h"

namespace vesk::shell {

/// What the camera sees now, in a view of `pixels`, of which `pixel_ratio` make a canvas unit. Everything is rasterised
/// at the very size that it is shown at, so it is crisp in any window and painting it only copies pixels.
SceneFrame Compose(const Camera& camera, QSize pixels, qreal pixel_ratio, ArtCache& cache);

}  // namespace vesk::shell
