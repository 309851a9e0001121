#include "shell/scene/blend.h"

#include <algorithm>
#include <cstring>

namespace vesk::shell {
namespace blend {
namespace {

/// Eight pixels, as their bytes, as their channels widened to 16 bits, and whole.
using Bytes = uint8_t __attribute__((vector_size(32)));
using Channels = uint16_t __attribute__((vector_size(64)));
using Pixels = uint32_t __attribute__((vector_size(32)));
constexpr int kAtOnce = 8;

/// Each channel times the `alpha` beside it, / 255 as `ByteMul` rounds it. In place, as a vector this wide is passed
/// by value only where every processor holds it in one register.
[[gnu::always_inline]] inline void ByteMul(Channels& channels, const Channels& alpha) {
    const Channels product = channels * alpha;
    channels = (product + (product >> 8) + 0x80) >> 8;
}

/// `OverRow`, eight pixels at a time where it can and one at a time after them. Written once for vectors of any width,
/// it is compiled for each kind of processor that it runs on.
template <bool kMirrored>
[[gnu::always_inline]] inline void OverRowIn(uint32_t* const out, const uint32_t* const source, int count,
                                             uint32_t alpha) {
    const Channels faded = Channels{} + static_cast<uint16_t>(alpha);
    int i = 0;
    for (; i + kAtOnce <= count; i += kAtOnce) {
        Pixels pixels;
        std::memcpy(&pixels, kMirrored ? source - i - (kAtOnce - 1) : source + i, sizeof pixels);
        if (kMirrored) pixels = __builtin_shufflevector(pixels, pixels, 7, 6, 5, 4, 3, 2, 1, 0);
        Bytes bytes = reinterpret_cast<Bytes&>(pixels);
        if (alpha != 255) {
            Channels channels = __builtin_convertvector(bytes, Channels);
            ByteMul(channels, faded);
            bytes = __builtin_convertvector(channels, Bytes);
        }
        pixels = reinterpret_cast<Pixels&>(bytes);
        // Much of a picture is clear or opaque, which leaves the target as it is or replaces it.
        if (__builtin_reduce_or(pixels) == 0) continue;
        if (__builtin_reduce_and(pixels) >= kLeastOpaque) {
            std::memcpy(out + i, &pixels, sizeof pixels);
            continue;
        }
        const Bytes alphas =
            __builtin_shufflevector(bytes, bytes, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19,
                                    19, 23, 23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
        Bytes target;
        std::memcpy(&target, out + i, sizeof target);
        Channels kept = __builtin_convertvector(target, Channels);
        ByteMul(kept, 255 - __builtin_convertvector(alphas, Channels));
        // A premultiplied channel and what it leaves of the target's make at most 255.
        const Bytes blended = bytes + __builtin_convertvector(kept, Bytes);
        std::memcpy(out + i, &blended, sizeof blended);
    }
    const auto in = [source](int at) { return kMirrored ? source[-at] : source[at]; };
    if (alpha == 255) {
        for (; i < count; ++i) out[i] = Over(in(i), out[i]);
    } else {
        for (; i < count; ++i) out[i] = Over(in(i), alpha, out[i]);
    }
}

#if defined(__x86_64__) && defined(__ELF__)
#define VESK_FOR_EACH_PROCESSOR __attribute__((target_clones("avx2", "default")))
#else
#define VESK_FOR_EACH_PROCESSOR
#endif
VESK_FOR_EACH_PROCESSOR void OverRowForward(uint32_t* out, const uint32_t* source, int count, uint32_t alpha) {
    OverRowIn<false>(out, source, count, alpha);
}
VESK_FOR_EACH_PROCESSOR void OverRowBackward(uint32_t* out, const uint32_t* source, int count, uint32_t alpha) {
    OverRowIn<true>(out, source, count, alpha);
}
#undef VESK_FOR_EACH_PROCESSOR

}  // namespace

template <>
void OverRow<false>(uint32_t* out, const uint32_t* source, int count, uint32_t alpha) {
    OverRowForward(out, source, count, alpha);
}

template <>
void OverRow<true>(uint32_t* out, const uint32_t* source, int count, uint32_t alpha) {
    OverRowBackward(out, source, count, alpha);
}

}  // namespace blend

bool blend::CanPaintOn(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

bool BlendImage(QImage& target, QPoint at, const QImage& image, const QRect& clip, int opacity, bool mirrored) {
    using namespace blend;
    const bool opaque = image.format() == QImage::Format_RGB32;
    if (!CanPaintOn(target.format()) || (!opaque && image.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    if (opaque && opacity < kFullOpacity && opacity > 0) return false;
    const QRect rows = clip & QRect(at, image.size());
    if (rows.isEmpty() || opacity <= 0) return true;
    const uint32_t alpha = Alpha(opacity);
    const ptrdiff_t stride = target.bytesPerLine() / ptrdiff_t{sizeof(QRgb)};
    QRgb* const top = PixelsOf(target);
    const int count = rows.width();
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        QRgb* const out = top + y * stride + rows.left();
        const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y - at.y()));
        // The source of out[i], which is source[i] or, mirrored, source[-i].
        const QRgb* const source = row + (mirrored ? at.x() + image.width() - 1 - rows.left() : rows.left() - at.x());
        if (opaque && !mirrored) {
            std::memcpy(out, source, count * sizeof(QRgb));
        } else if (opaque) {
            for (int i = 0; i < count; ++i) out[i] = source[-i];
        } else if (mirrored) {
            OverRow<true>(out, source, count, alpha);
        } else {
            OverRow<false>(out, source, count, alpha);
        }
    }
    return true;
}

}  // namespace vesk::shell
