#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <map>
#include <optional>
#include <string>

#include "shell/scene/raster.h"

namespace vesk::shell {

/// A packed puppet: its layers, and where they lie in each frame of each clip.
class PuppetArt {
public:
    struct Poses {
        int first = 0, count = 0;
    };
    /// One thing that a layer's drawing paints, as the painter was then: an outline filled with the brush, or a line
    /// stroked with the pen.
    struct Shape {
        QPainterPath outline;
        QBrush brush;
        QTransform transform;
        qreal opacity;
        /// Stroked each time it is drawn: the outlines of its strokes would take longer to fill, and more room.
        std::optional<QPen> pen;
    };

    /// What can't be read gives a puppet without poses.
    explicit PuppetArt(const QByteArray& packed);

    /// The frames of a clip; none if it has no such clip.
    Poses PosesOf(const std::string& clip) const;
    /// Facing right, about the point between its feet. Several threads may draw one puppet at once.
    Raster Draw(int pose, qreal pixels_per_unit, bool armed) const;

private:
    struct Layer {
        /// Taken from the parsed drawing, which takes far more room, once; drawn with nothing more to decode.
        std::vector<Shape> shapes;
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
