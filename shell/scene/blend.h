#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace vesk::shell {

/// The painter's own arithmetic of premultiplied pixels, for what is copied into its images without it.
namespace blend {

constexpr int kFullOpacity = 256;
/// Of a pixel that is opaque, and of none that isn't.
constexpr uint32_t kLeastOpaque = 0xff000000;

/// Each channel times `alpha` / 255, rounded as the painter rounds it.
inline uint32_t ByteMul(uint32_t pixel, uint32_t alpha) {
    constexpr uint32_t kEven = 0x00ff00ff, kHalf = 0x00800080;
    uint32_t low = (pixel & kEven) * alpha;
    low = ((low + ((low >> 8) & kEven) + kHalf) >> 8) & kEven;
    uint32_t high = ((pixel >> 8) & kEven) * alpha;
    high = (high + ((high >> 8) & kEven) + kHalf) & ~kEven;
    return low | high;
}

/// A premultiplied pixel over another.
inline uint32_t Over(uint32_t source, uint32_t target) {
    return source + ByteMul(target, (~source) >> 24);
}

/// A premultiplied pixel at an opacity of `alpha` / 255 over another.
inline uint32_t Over(uint32_t source, uint32_t alpha, uint32_t target) {
    return Over(ByteMul(source, alpha), target);
}

/// Blends `count` premultiplied pixels at an opacity of `alpha` / 255 over those at `out`: source[i] over out[i] or,
/// `kMirrored`, source[-i]. Several at a time, each channel in 16 bits, with the very roundings of `Over`.
template <bool kMirrored>
void OverRow(uint32_t* out, const uint32_t* source, int count, uint32_t alpha);

/// A painter's opacity in 256ths, cut down as the painter cuts it.
inline int Opacity(double opacity) {
    return static_cast<int>(opacity * kFullOpacity);
}

/// An opacity of `opacity` / 256 on the scale of 255, as the painter takes it.
inline uint32_t Alpha(int opacity) {
    return opacity >= kFullOpacity ? 255 : static_cast<uint32_t>(opacity * 255 >> 8);
}

/// Whether an image of this format is painted on here: one in pixels with a byte for each channel.
bool CanPaintOn(QImage::Format format);

/// Where an image's first pixel lies in memory. Its painter paints there in place: going through bits() could detach
/// the image from it.
inline QRgb* PixelsOf(QImage& target) {
    return reinterpret_cast<QRgb*>(const_cast<uchar*>(target.constBits()));
}

}  // namespace blend

/// Blends `image` over the target's pixels within `clip` (which lies within the target), its top-left corner at `at`,
/// exactly as a painter draws it at an opacity of `opacity` / 256; a `mirrored` one is copied right to left. False,
/// with nothing done, where only the painter can: an image of another format than premultiplied or opaque pixels, or
/// an opaque one that is faded, which the painter mixes by other roundings.
bool BlendImage(QImage& target, QPoint at, const QImage& image, const QRect& clip, int opacity, bool mirrored);

}  // namespace vesk::shell
