#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/scene/raster.h"

class QSvgRenderer;

namespace vesk::shell {

/// A packed puppet: its layers, and where they lie in each frame of each clip.
class PuppetArt {
public:
    struct Poses {
        int first = 0, count = 0;
    };

    /// What can't be read gives a puppet without poses.
    explicit PuppetArt(const QByteArray& packed);
    ~PuppetArt();

    /// The frames of a clip; none if it has no such clip.
    Poses PosesOf(const std::string& clip) const;
    /// Facing right, about the point between its feet.
    Raster Draw(int pose, qreal pixels_per_unit, bool armed) const;

private:
    struct Layer {
        std::unique_ptr<QSvgRenderer> svg;
        QRectF bounds;
        bool held;
    };
    struct PlacedLayer {
        size_t layer;
        QTransform place;
    };

    std::vector<Layer> layers_;
    std::vector<std::vector<PlacedLayer>> poses_;
    std::map<std::string, Poses> clips_;
};

}  // namespace vesk::shell
