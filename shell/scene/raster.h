#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/rich_text.h"
#include "shell/scene/painted_runs.h"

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
/// Qt hands each image to its threads row by row, which takes several times as long. Where the painter paints on an
/// image in pixels, what it can, it copies straight into the image's pixels, exactly as the painter would.
class Blitter {
public:
    /// Paints at the painter's opacity.
    Blitter(QPainter& painter, const QRect& bounds);
    /// Clipped to `clip`, in the pixels of the painter's device, in place of the painter's own clip: cheaper than
    /// handing the painter a clip of many pieces only to read it back.
    Blitter(QPainter& painter, const QRect& bounds, const QRegion& clip);

    void SetOpacity(qreal opacity) { opacity_ = opacity; }
    void Fill(const QColor& color) const;
    /// A `mirrored` image is copied right to left, pixel for pixel.
    void Draw(QPoint at, const QImage& image, bool mirrored = false) const;
    void Draw(QPoint at, const PaintedRuns& runs, bool mirrored = false) const;

    /// Calls `paint` once for each band of the rows that are open, side by side on several threads, with a blitter
    /// that paints on that band alone and stands as this one does. As every pixel takes the same steps in the same
    /// order, this gives what one call with this blitter gives, which it is where the painter paints on anything but
    /// an image in pixels, or on too few rows to be worth sharing out.
    void InBands(const std::function<void(Blitter&)>& paint);

private:
    Blitter(QPainter& painter, const QRect& bounds, const QRegion* clip);
    /// Of one band of the rows of the image that `whole` paints on, a view of which is `rows`.
    Blitter(const Blitter& whole, QImage& rows, int top);

    /// Made for a band when first needed, for what only it can paint.
    QPainter& Painter() const;

    QPainter* painter_;
    mutable std::unique_ptr<QPainter> band_painter_;
    QRegion open_;
    qreal opacity_;
    QPainter::RenderHints hints_;
    QPainter::CompositionMode mode_;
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
