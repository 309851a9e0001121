#pragma once

#include "engine/drawing/drawables.h"
#include "shell/scene/raster.h"

// What the renderer draws without art. `unit` is the pixels to a scene unit.

namespace vesk::shell {

/// Above its anchor.
Raster DrawLabel(const TextLabel& label, qreal unit);
Raster DrawBar(QSizeF pixels, qreal fill, Color color);
Raster DrawShadow(qreal unit);

}  // namespace vesk::shell
