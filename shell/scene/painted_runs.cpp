#include "shell/scene/painted_runs.h"

#include <algorithm>

#include "shell/scene/blend.h"

namespace vesk::shell {
namespace {

using blend::ByteMul;
using blend::kLeastOpaque;
using blend::Over;

/// Pixels of one colour from this many on make a run of their own; fewer are cheaper as literal pixels, and so are
/// transparent ones in a gap narrower than this many: a run costs more to start than a few pixels to blend.
constexpr int kLeastRepeats = 8;
constexpr int kLeastGap = 4;

}  // namespace

PaintedRuns::PaintedRuns(const QImage& image) : size_(image.size()) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    rows_.reserve(size_.height() + 1);
    const int width = size_.width();
    for (int y = 0; y < size_.height(); ++y) {
        rows_.push_back(static_cast<uint32_t>(runs_.size()));
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const auto repeats = [&](int x) {
            int same = x + 1;
            while (same < width && row[same] == row[x]) ++same;
            return same - x;
        };
        // Whether a gap that the runs skip begins at x.
        const auto gap = [&](int x) {
            int end = x;
            while (end < width && !row[end]) ++end;
            return end > x && (end == width || end - x >= kLeastGap);
        };
        int x = 0;
        while (x < width) {
            if (!row[x]) {
                ++x;
                continue;
            }
            if (const int same = repeats(x); same >= kLeastRepeats) {
                runs_.push_back({uint16_t(x), 0, uint16_t(same), row[x]});
                x += same;
                continue;
            }
            // Literal pixels, up to a gap or a run of one colour.
            const int start = x;
            while (x < width && !gap(x) && (x == start || !row[x] || repeats(x) < kLeastRepeats)) ++x;
            runs_.push_back({uint16_t(start), 1, uint16_t(x - start), static_cast<uint32_t>(pixels_.size())});
            pixels_.insert(pixels_.end(), row + start, row + x);
        }
    }
    rows_.push_back(static_cast<uint32_t>(runs_.size()));
    runs_.shrink_to_fit();
    pixels_.shrink_to_fit();
}

qsizetype PaintedRuns::Bytes() const {
    return qsizetype(sizeof *this + runs_.size() * sizeof(Run) + rows_.size() * sizeof(uint32_t) +
                     pixels_.size() * sizeof(QRgb));
}

QImage PaintedRuns::ToImage() const {
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    BlendInto(image, {}, image.rect(), blend::kFullOpacity, false);
    return image;
}

void PaintedRuns::BlendInto(QImage& target, QPoint at, const QRect& clip, int opacity, bool mirrored) const {
    const QRect rows = clip & QRect(at, size_);
    if (rows.isEmpty() || opacity <= 0) return;
    const uint32_t alpha = blend::Alpha(opacity);
    const int stride = static_cast<int>(target.bytesPerLine() / sizeof(QRgb));
    QRgb* const top = blend::PixelsOf(target);
    if (mirrored) return BlendRows<true>(top, stride, at, rows, alpha);
    BlendRows<false>(top, stride, at, rows, alpha);
}

/// Each kind of run has a loop of its own without branches, in vector code.
template <bool kMirrored>
void PaintedRuns::BlendRows(QRgb* const top, int stride, QPoint at, const QRect& rows, uint32_t alpha) const {
    const bool full = alpha == 255;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        QRgb* const line = top + static_cast<ptrdiff_t>(y) * stride;
        const int row = y - at.y();
        for (uint32_t index = rows_[row]; index < rows_[row + 1]; ++index) {
            const Run& run = runs_[index];
            const int left = kMirrored ? at.x() + size_.width() - run.x - run.length : at.x() + run.x;
            const int from = std::max(left, rows.left()), to = std::min(left + int(run.length), rows.right() + 1);
            if (from >= to) continue;
            QRgb* const out = line + from;
            const int count = to - from;
            if (!run.literal) {
                const uint32_t colour = full ? run.value : ByteMul(run.value, alpha);
                if (colour >= kLeastOpaque) {
                    std::fill_n(out, count, colour);
                } else {
                    for (int i = 0; i < count; ++i) out[i] = Over(colour, out[i]);
                }
                continue;
            }
            // The source of out[i], which is source[i] or, mirrored, source[-i]. A transparent one leaves the
            // target's pixel as it is, and an opaque one replaces it.
            const QRgb* const source =
                pixels_.data() + run.value + (kMirrored ? left + run.length - 1 - from : from - left);
            blend::OverRow<kMirrored>(out, source, count, alpha);
        }
    }
}

}  // namespace vesk::shell
