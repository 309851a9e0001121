#pragma once

#include "engine/drawing/camera.h"
#include "engine/drawing/label_layout.h"
#include "shell/scene/art_cache.h"

namespace vesk::shell {

/// Where the labels that are laid out give way to each other and to the controls over the view (in canvas units, y up).
struct LabelRoom {
    LabelLayout& layout;
    std::span<const Rect> covers;
};

/// What the camera sees now, in a view of `pixels`, of which `pixel_ratio` make a canvas unit. Everything is rasterised
/// at the very size that it is shown at, so it is crisp in any window and painting it only copies pixels. Without
/// `labels`, each label is drawn where it is.
SceneFrame Compose(const Camera& camera, QSize pixels, qreal pixel_ratio, ArtCache& cache,
                   std::optional<LabelRoom> labels = std::nullopt);

}  // namespace vesk::shell
