#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace vesk::shell {

/// A picture with an alpha channel, kept as the runs of its painted pixels: the transparent ones take no room, and a
/// run of one colour takes that of one pixel. A figure is mostly flat colour within its outline, so it takes a
/// fraction of its image's room, and is copied sooner.
class PaintedRuns {
public:
    /// Of premultiplied pixels.
    explicit PaintedRuns(const QImage& image);

    QSize Size() const { return size_; }
    qsizetype Bytes() const;
    QImage ToImage() const;

    /// Blends its pixels over the target's within `clip` (which lies within the target), its top-left corner at `at`,
    /// exactly as a painter draws an image at an opacity of `opacity` / 256. A `mirrored` one is copied right to left.
    void BlendInto(QImage& target, QPoint at, const QRect& clip, int opacity, bool mirrored) const;

private:
    /// A row's run: of `length` pixels of one colour, or of as many literal ones from `pixels_`, which may be
    /// transparent in short gaps.
    struct Run {
        uint16_t x : 15;
        uint16_t literal : 1;
        uint16_t length;
        /// A colour, or where its pixels begin.
        uint32_t value;
    };

    template <bool kMirrored>
    void BlendRows(QRgb* top, int stride, QPoint at, const QRect& rows, uint32_t alpha) const;

    QSize size_;
    std::vector<Run> runs_;
    /// Where each row's runs begin, and where the last ends.
    std::vector<uint32_t> rows_;
    std::vector<QRgb> pixels_;
};

}  // namespace vesk::shell
