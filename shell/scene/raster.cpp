/*
 * Turns painted shapes into cropped pixel rasters and copies lists of them onto a painter's
 * device. Rasterise makes a raster, Tinted and Packed take one by value and hand it back changed,
 * and SceneFrame::Paint walks its blits through a Blitter. The Blitter settles in its constructor
 * whether it can write into the target image itself; where it can't, or the mode isn't plain
 * source-over, the same calls go through QPainter. InBands splits the open rows among threads,
 * each with a Blitter and an image view of its own, so bands share the source pictures but no
 * target row.
 */
#include "shell/scene/raster.h"

#include <QPainter>
#include <span>

#include "shell/scene/blend.h"
#include "shell/scene/crew.h"

namespace vesk::shell {
namespace {

/// Whatever the scene asks for, no raster is larger.
constexpr QRectF kLargest(-4096, -4096, 8192, 8192);
/// A frame is painted in at most so many bands of at least so many rows: more bands than threads, as what is painted
/// crowds into some rows more than into others.
constexpr int kMostBands = 3 * crew::kThreads;
constexpr int kLeastBandRows = 32;

std::span<const QRgb> Row(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<size_t>(image.width())};
}

// The smallest rectangle around the non-zero pixels. A blank row ends with left past right and
// adds nothing; a lone pixel at column 7 leaves both at 7.
QRect PaintedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = Row(image, y).data();
        int left = 0, right = image.width() - 1;
        while (left <= right && !row[left]) ++left;
        while (left < right && !row[right]) --right;
        if (left <= right) area |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return area;
}

// Alpha survives the AND as 255 only if each pixel of the row has all eight alpha bits set: 255 &
// 254 is already 254.
bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb all = ~QRgb{0};
        for (const QRgb pixel : Row(image, y)) all &= pixel;
        if (qAlpha(all) != 255) return false;
    }
    return true;
}

}  // namespace

Raster Rasterise(const QRectF& bounds, const std::function<void(QPainter&)>& paint) {
    // One sum tests all four numbers, since an infinity or NaN in any of them leaves it
    // non-finite; such bounds can't be rounded to whole pixels.
    if (!std::isfinite(bounds.right() + bounds.bottom())) return {};
    // Rounds outward, so edge pixels that are partly covered are kept: 0.4 to 10.2 becomes columns
    // 0 to 10.
    const QRect pixels = (bounds & kLargest).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    {
        // The scope ends the painter before the image's pixels are read and the image is replaced.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(-pixels.topLeft());
        paint(painter);
    }
    const QRect area = PaintedArea(image);
    if (area.isEmpty()) return {};
    if (area != image.rect()) image = image.copy(area);
    // Without an alpha channel it is copied, not blended.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    // The crop shifts the corner: bounds starting at (-20, -30) with paint from (3, 5) inwards
    // give (-17, -25), so the picture stays put about its anchor.
    return {image, pixels.topLeft() + area.topLeft()};
}

// Alpha is kept and the tint's own alpha is ignored. The pixels are premultiplied, and scaling a
// channel down keeps it within its alpha: 200 under a tint of 128 becomes 100.
Raster Tinted(Raster raster, Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) return raster;
    // One kept as its painted runs is tinted as its pixels, and kept so again.
    if (raster.runs) {
        raster.image = raster.runs->ToImage();
        // Must be cleared before the inner call, which would otherwise take this branch again
        // without end.
        raster.runs.reset();
        return Packed(Tinted(std::move(raster), tint));
    }
    for (int y = 0; y < raster.image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(raster.image.scanLine(y)), Row(raster.image, y).size())) {
            pixel = qRgba(qRed(pixel) * tint.r / 255, qGreen(pixel) * tint.g / 255, qBlue(pixel) * tint.b / 255,
                          qAlpha(pixel));
        }
    }
    return raster;
}

Raster Packed(Raster raster) {
    // Opaque rasters leave Rasterise without an alpha channel and so stay images, which are copied
    // faster than they could be blended.
    if (raster.runs || raster.image.isNull() || !raster.image.hasAlphaChannel()) return raster;
    raster.runs = std::make_shared<const PaintedRuns>(raster.image);
    raster.image = {};
    return raster;
}

Blitter::Blitter(QPainter& painter, const QRect& bounds) : Blitter(painter, bounds, nullptr) {}

Blitter::Blitter(QPainter& painter, const QRect& bounds, const QRegion& clip) : Blitter(painter, bounds, &clip) {}

Blitter::Blitter(QPainter& painter, const QRect& bounds, const QRegion* clip)
    : painter_(&painter),
      open_(bounds),
      opacity_(painter.opacity()),
      hints_(painter.renderHints()),
      mode_(painter.compositionMode()) {
    const QTransform to_device = painter.deviceTransform();
    // Scaled pieces would show their seams.
    if (to_device.type() > QTransform::TxTranslate) {
        // The painter takes clips in its own coordinates, so the device clip is mapped back. With
        // target_ left null, everything then goes through the painter.
        if (clip) painter.setClipRegion(to_device.inverted().map(*clip));
        return;
    }
    if (clip) {
        // Brings the clip from device pixels to the painter's coordinates, in which open_ is kept:
        // with an origin at x 100, device column 120 becomes 20.
        open_ &= clip->translated(-qRound(to_device.dx()), -qRound(to_device.dy()));
        painter.setClipping(false);
    } else if (painter.hasClipping()) {
        // From here on open_ alone does the clipping. The painter stays unclipped afterwards, so a
        // caller that still needs the clip has to set it again.
        open_ &= painter.clipRegion();
        painter.setClipping(false);
    }
    QPaintDevice* device = painter.device();
    const QPoint origin(qRound(to_device.dx()), qRound(to_device.dy()));
    // A fractional origin such as 10.5 rounds to 11 and fails the comparison, which leaves the
    // placing to the painter.
    if (device && device->devType() == QInternal::Image && QPointF(origin) == QPointF(to_device.dx(), to_device.dy()) &&
        blend::CanPaintOn(static_cast<QImage*>(device)->format())) {
        target_ = static_cast<QImage*>(device);
        origin_ = origin;
    }
}

// Moves the origin up by the band's top, so scene coordinates stay the same in each band: with an
// origin at y 100 and a band from row 250, y 150 lands on the view's row 0. It keeps a pointer to
// `rows`, which must outlive it.
Blitter::Blitter(const Blitter& whole, QImage& rows, int top)
    : painter_(nullptr),
      open_(whole.open_ & QRect(whole.open_.boundingRect().left(), top - whole.origin_.y(),
                                whole.open_.boundingRect().width(), rows.height())),
      opacity_(whole.opacity_),
      hints_(whole.hints_),
      mode_(whole.mode_),
      target_(&rows),
      origin_(whole.origin_.x(), whole.origin_.y() - top) {}

// SetOpacity changes only the field, so the painter catches up here, just before it is used. A
// band has a painter of its own because threads can't share one.
QPainter& Blitter::Painter() const {
    if (!painter_ && !band_painter_) {
        band_painter_ = std::make_unique<QPainter>(target_);
        band_painter_->setRenderHints(hints_);
        band_painter_->setCompositionMode(mode_);
        band_painter_->translate(origin_);
    }
    QPainter& painter = painter_ ? *painter_ : *band_painter_;
    if (painter.opacity() != opacity_) painter.setOpacity(opacity_);
    return painter;
}

// Plain writes match blending only for an opaque colour at full opacity in source-over mode;
// anything else goes to the painter.
void Blitter::Fill(const QColor& color) const {
    const bool copied =
        target_ && mode_ == QPainter::CompositionMode_SourceOver && opacity_ == 1 && color.alpha() == 255;
    for (const QRect& open : open_) {
        if (!copied) {
            Painter().fillRect(open, color);
            continue;
        }
        const QRect rows = open.translated(origin_) & target_->rect();
        QRgb* const top = blend::PixelsOf(*target_);
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            std::fill_n(top + y * (target_->bytesPerLine() / ptrdiff_t{sizeof(QRgb)}) + rows.left(), rows.width(),
                        color.rgba());
        }
    }
}

// The rectangles of a region don't overlap, so a translucent image is blended once per pixel
// however the clip is cut up.
void Blitter::Draw(QPoint at, const QImage& image, bool mirrored) const {
    const QRect place(at, image.size());
    const int opacity = blend::Opacity(opacity_);
    for (const QRect& open : open_) {
        const QRect piece = open & place;
        if (piece.isEmpty()) continue;
        if (target_ && mode_ == QPainter::CompositionMode_SourceOver &&
            BlendImage(*target_, at + origin_, image, piece.translated(origin_) & target_->rect(), opacity, mirrored)) {
            continue;
        }
        QPainter& painter = Painter();
        if (!mirrored) {
            painter.drawImage(piece.topLeft(), image, piece.translated(-at));
            continue;
        }
        // The columns of the piece, counted from the image's right edge, drawn through a flip about the piece's
        // middle. Pixel for pixel, smoothing would change nothing but the time that it takes.
        const QRect source(at.x() + image.width() - 1 - piece.right(), piece.top() - at.y(), piece.width(),
                           piece.height());
        // An image 10 wide at x 100 with a piece of columns 102 to 105 reads source columns 4 to
        // 7. The flip sends x to 208 - x, so column 102 shows source column 7.
        const QTransform before = painter.transform();
        const bool smooth =
            painter.testRenderHint(QPainter::SmoothPixmapTransform) && before.type() <= QTransform::TxTranslate;
        if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setTransform(QTransform(-1, 0, 0, 1, piece.left() + piece.right() + 1, 0), true);
        painter.drawImage(piece.topLeft(), image, source);
        painter.setTransform(before);
        if (smooth) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
}

// The painter can't draw runs, so without direct access they are unpacked to a whole image on each
// call.
void Blitter::Draw(QPoint at, const PaintedRuns& runs, bool mirrored) const {
    if (!target_ || mode_ != QPainter::CompositionMode_SourceOver) return Draw(at, runs.ToImage(), mirrored);
    const int opacity = blend::Opacity(opacity_);
    for (const QRect& open : open_) {
        runs.BlendInto(*target_, at + origin_, open.translated(origin_) & target_->rect(), opacity, mirrored);
    }
}

// `paint` may run on several threads at once, so it must not change anything that the calls share.
void Blitter::InBands(const std::function<void(Blitter&)>& paint) {
    const QRect rows = target_ ? open_.boundingRect().translated(origin_) & target_->rect() : QRect();
    const int bands = std::min(kMostBands, rows.height() / kLeastBandRows);
    if (bands <= 1) return paint(*this);
    // The views of the image are made here, where nothing else paints on it.
    struct Band {
        QImage rows;
        int top;
    };
    std::vector<Band> views;
    views.reserve(bands);
    for (int band = 0; band < bands; ++band) {
        // Neighbours compute their common edge alike, so no row is missed or painted twice: 100
        // rows in 3 bands split at 33 and 66.
        const int top = rows.top() + rows.height() * band / bands;
        const int bottom = rows.top() + rows.height() * (band + 1) / bands;
        uchar* const first = reinterpret_cast<uchar*>(blend::PixelsOf(*target_)) + top * target_->bytesPerLine();
        views.push_back(
            {QImage(first, target_->width(), bottom - top, target_->bytesPerLine(), target_->format()), top});
    }
    crew::SideBySide(bands, [&](int band) {
        Blitter blitter(*this, views[band].rows, views[band].top);
        paint(blitter);
    });
}

void SceneFrame::Paint(QPainter& painter) const {
    const qreal opacity = painter.opacity();
    // Has to come before the Blitter is made, as its constructor reads the painter's clip.
    if (round) painter.setClipRegion(QRegion(QRect({}, size), QRegion::Ellipse), Qt::IntersectClip);
    Blitter(painter, QRect({}, size)).InBands([&](Blitter& blitter) {
        if (background.alpha() > 0) blitter.Fill(background);
        for (const Blit& blit : blits) {
            blitter.SetOpacity(opacity * blit.alpha);
            if (blit.runs) {
                blitter.Draw(blit.at, *blit.runs, blit.mirrored);
            } else {
                blitter.Draw(blit.at, blit.image, blit.mirrored);
            }
        }
    });
    // Blits that went through the painter left their own opacity on it.
    painter.setOpacity(opacity);
}

// An empty size gives a null image, returned before any painter is opened on it.
QImage SceneFrame::ToImage() const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

}  // namespace vesk::shell
