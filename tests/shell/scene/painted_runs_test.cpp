#include "shell/scene/painted_runs.h"

#include <QPainter>

#include <gtest/gtest.h>

#include "shell/scene/raster.h"

namespace vesk {
namespace {

constexpr int kWidth = 37, kHeight = 23;

/// The most that a channel of a pixel differs by.
int Difference(const QImage& one, const QImage& other) {
    if (one.size() != other.size() || one.format() != other.format()) return 255;
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const uint8_t*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const uint8_t*>(other.constScanLine(y));
        for (int x = 0; x < one.width() * 4; ++x) most = std::max(most, std::abs(a[x] - b[x]));
    }
    return most;
}

/// Rows of what a figure is made of: gaps, runs of one colour, opaque and not, edges where every pixel differs, and
/// holes in them.
QImage Figure() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int band = (x + y / 3) % 20;
            if (band < 4 || (band == 17 && y % 4 == 0)) continue;
            if (band < 12) {
                image.setPixel(x, y, y % 2 ? 0xff3a5f8c : qPremultiply(qRgba(200, 40, 90, 120)));
            } else if (band < 14) {
                image.setPixel(x, y, 0xff000000 | (x * 7) << 16 | (y * 11) << 8);
            } else {
                const int alpha = 20 + (x * 13 + y * 29) % 230;
                image.setPixel(x, y, qPremultiply(qRgba(x * 6, 255 - y * 9, 128, alpha)));
            }
        }
    }
    return image;
}

TEST(PaintedRunsTest, KeepsEveryPixelInLessRoom) {
    const QImage figure = Figure();
    const shell::PaintedRuns runs(figure);
    EXPECT_EQ(runs.ToImage(), figure);
    EXPECT_LT(runs.Bytes(), figure.sizeInBytes());
    EXPECT_EQ(shell::PaintedRuns(QImage(5, 4, QImage::Format_ARGB32_Premultiplied)).Size(), QSize(5, 4));
}

/// Painted through a blitter, the runs give what the painter gives for the image: clipped by a region and by the
/// canvas's edges, translated, mirrored, at any opacity, on canvases with and without alpha. Only when faded may a
/// channel round to its neighbour, as it does between the painter's own ways of blending.
TEST(PaintedRunsTest, AreBlittedExactlyAsThePainterDrawsTheirImage) {
    struct Case {
        QPoint at;
        bool mirrored;
        qreal opacity;
    };
    const Case cases[] = {
        {{9, 2}, false, 1},     {{9, 2}, true, 1},       {{-20, -9}, false, 1}, {{40, 30}, true, 1},
        {{-15, 35}, true, 0.5}, {{12, 14}, false, 0.37}, {{3, -4}, true, 0.02}, {{3, 4}, false, 0},
    };
    const QImage figure = Figure();
    const shell::PaintedRuns runs(figure);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const Case& test : cases) {
            const auto paint = [&](const std::function<void(QPainter&)>& draw) {
                QImage canvas(60, 50, format);
                canvas.fill(qPremultiply(qRgba(30, 200, 70, 160)));
                QPainter painter(&canvas);
                painter.setClipRegion(QRegion(5, 5, 50, 40, QRegion::Ellipse) - QRect(20, 20, 6, 9));
                painter.translate(3, 7);
                painter.setOpacity(test.opacity);
                draw(painter);
                painter.end();
                return canvas;
            };
            const QImage blitted = paint([&](QPainter& painter) {
                shell::Blitter(painter, {-10, -10, 60, 60}).Draw(test.at, runs, test.mirrored);
            });
            const QImage drawn = paint([&](QPainter& painter) {
                painter.setClipRegion(QRect(-10, -10, 60, 60), Qt::IntersectClip);
                painter.drawImage(test.at, figure.mirrored(test.mirrored, false));
            });
            EXPECT_LE(Difference(blitted, drawn), test.opacity < 1 ? 1 : 0)
                << format << " at " << test.at.x() << "," << test.at.y() << " mirrored " << test.mirrored << " opacity "
                << test.opacity;
        }
    }
}

/// Where the painter paints through a scale, the runs go the way of an image.
TEST(PaintedRunsTest, AreDrawnAsTheirImageThroughAScale) {
    const QImage figure = Figure();
    const auto paint = [&](const std::function<void(QPainter&)>& draw) {
        QImage canvas(90, 60, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.scale(1.5, 1.5);
        draw(painter);
        painter.end();
        return canvas;
    };
    EXPECT_EQ(paint([&](QPainter& painter) {
                  shell::Blitter(painter, {0, 0, 60, 40}).Draw({4, 3}, shell::PaintedRuns(figure), true);
              }),
              paint([&](QPainter& painter) { shell::Blitter(painter, {0, 0, 60, 40}).Draw({4, 3}, figure, true); }));
}

}  // namespace
}  // namespace vesk
