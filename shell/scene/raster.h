#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <functional>
#include <vector>

#include "foundation/text/rich_text.h"

class QPainter;

namespace vesk::shell {

/// A picture in device pixels, ready to be copied to the window.
struct Raster {
    QImage image;
    /// Where its top-left corner lies from the point that it is drawn at.
    QPoint corner;
};

/// Paints what lies within `bounds`, in pixels about the anchor, and crops it to what was painted.
Raster Rasterise(const QRectF& bounds, const std::function<void(QPainter&)>& paint);
/// Multiplies its colours.
Raster Tinted(Raster raster, Color tint);

inline QColor ToQt(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Takes a painter's clip over, and copies images one open rectangle at a time. Under any clip but a single rectangle,
/// Qt hands each image to its threads row by row, which takes several times as long.
class Blitter {
public:
    Blitter(QPainter& painter, const QRect& bounds);

    void Fill(const QColor& color) const;
    /// A `mirrored` image is copied right to left, pixel for pixel.
    void Draw(QPoint at, const QImage& image, bool mirrored = false) const;

private:
    QPainter& painter_;
    QRegion open_;
};

/// One camera's view, as a list of plain copies. It refers to nothing in the scene.
struct SceneFrame {
    struct Blit {
        QImage image;
        QPoint at;
        float alpha = 1;
        /// Copied right to left, so that one raster serves both facings of a figure.
        bool mirrored = false;

        bool operator==(const Blit& other) const {
            return image.cacheKey() == other.image.cacheKey() && at == other.at && alpha == other.alpha &&
                   mirrored == other.mirrored;
        }
    };

    QSize size;
    QColor background = Qt::transparent;
    std::vector<Blit> blits;
    /// Cut to an ellipse, whose edge is not smoothed.
    bool round = false;

    /// In device pixels from the painter's origin.
    void Paint(QPainter& painter) const;
    QImage ToImage() const;
    bool operator==(const SceneFrame&) const = default;
};

}  // namespace vesk::shell
