#pragma once

#include <QPicture>
#include <map>
#include <string>

#include "shell/scene/raster.h"

namespace vesk::shell {

/// A packed puppet: its layers, and where they lie in each frame of each clip.
class PuppetArt {
public:
    struct Poses {
        int first = 0, count = 0;
    };

    /// What can't be read gives a puppet without poses.
    explicit PuppetArt(const QByteArray& packed);

    /// The frames of a clip; none if it has no such clip.
    Poses PosesOf(const std::string& clip) const;
    /// Facing right, about the point between its feet.
    Raster Draw(int pose, qreal pixels_per_unit, bool armed) const;

private:
    struct Layer {
        /// A recording takes far less room than the parsed drawing.
        QPicture strokes;
        QRectF bounds;
        bool held;
    };
    struct PlacedLayer {
        uint32_t layer;
        float x, y, angle, scale;
    };

    QTransform build_;
    std::vector<Layer> layers_;
    std::vector<std::vector<PlacedLayer>> poses_;
    std::map<std::string, Poses> clips_;
};

}  // namespace vesk::shell
