#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/rich_text.h"
#include "shell/scene/painted_runs.h"

class QPainter;

namespace vesk::shell {

/// A picture in device pixels, ready to be copied to the window.
struct Raster {
    QImage image;
    /// Where its top-left corner lies from the point that it is drawn at.
    QPoint corner;
    /// In place of the image, if it is kept as its painted runs.
    std::shared_ptr<const PaintedRuns> runs;

    QSize Size() const { return runs ? runs->Size() : image.size(); }
    qsizetype Bytes() const { return runs ? runs->Bytes() : image.sizeInBytes(); }
};

/// Paints what lies within `bounds`, in pixels about the anchor, and crops it to what was painted.
Raster Rasterise(const QRectF& bounds, const std::function<void(QPainter&)>& paint);
/// Multiplies its colours.
Raster Tinted(Raster raster, Color tint);
/// Kept as its painted runs, if it has transparent pixels.
Raster Packed(Raster raster);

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
    /// Straight into the painter's image, where it paints on one in pixels, as if it were the image of the runs.
    void Draw(QPoint at, const PaintedRuns& runs, bool mirrored = false) const;

private:
    QPainter& painter_;
    QRegion open_;
    /// The image that the painter paints on, pixel for pixel and unclipped, and where its origin lies in it.
    QImage* target_ = nullptr;
    QPoint origin_;
};

/// One camera's view, as a list of plain copies. It refers to nothing in the scene.
struct SceneFrame {
    struct Blit {
        QImage image;
        QPoint at;
        float alpha = 1;
        /// Copied right to left, so that one raster serves both facings of a figure.
        bool mirrored = false;
        /// In place of the image.
        std::shared_ptr<const PaintedRuns> runs;

        QSize Size() const { return runs ? runs->Size() : image.size(); }
        bool operator==(const Blit& other) const {
            return image.cacheKey() == other.image.cacheKey() && runs == other.runs && at == other.at &&
                   alpha == other.alpha && mirrored == other.mirrored;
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
