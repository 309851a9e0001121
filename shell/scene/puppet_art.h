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
    /// What can't be read gives a puppet without poses.
    explicit PuppetArt(const QByteArray& packed);
    ~PuppetArt();

    /// The pose at `time`, from 0 to 1, of a clip; -1 if it has no such clip.
    int PoseAt(const std::string& clip, float time, bool loops) const;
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
    struct PoseRange {
        int first, count;
    };

    std::vector<Layer> layers_;
    std::vector<std::vector<PlacedLayer>> poses_;
    std::map<std::string, PoseRange> clips_;
};

}  // namespace vesk::shell
