#include "shell/scene/painted_runs.h"

#include <QPainter>
#include <QPicture>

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

/// A prop is kept as its runs and tinted afterwards, when its drawable asks for a colour: it comes out as the tinted
/// pixels of its image would, and is kept as runs again.
TEST(PaintedRunsTest, ATintIsAppliedToThePixelsThatTheRunsHold) {
    const shell::Raster plain{Figure(), {3, -4}};
    for (const Color tint : {Color{255, 0, 128}, Color{0, 0, 0}, Color{255, 255, 255}}) {
        const shell::Raster tinted = shell::Tinted(plain, tint);
        const shell::Raster packed = shell::Tinted(shell::Packed(plain), tint);
        ASSERT_TRUE(packed.runs) << tint.ToString();
        EXPECT_EQ(packed.runs->ToImage(), tinted.image) << tint.ToString();
        EXPECT_EQ(packed.corner, plain.corner) << tint.ToString();
    }
}

/// An opaque picture, to be copied rather than blended.
QImage Opaque(const QImage& figure) {
    QImage image(figure.size(), QImage::Format_RGB32);
    image.fill(0xff204060);
    QPainter(&image).drawImage(0, 0, figure);
    return image;
}

/// Painted through a blitter, which copies them itself, the runs and the images of both kinds give what the painter
/// gives for the image: translated, mirrored, at any opacity, on canvases with and without alpha, clipped by the
/// canvas's edges and by a region. Only under a region, and faded, may a channel round to its neighbour, as the
/// painter's own ways of blending then differ.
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
    const QImage opaque = Opaque(figure);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const bool region : {false, true}) {
            for (const Case& test : cases) {
                const auto paint = [&](const std::function<void(QPainter&)>& draw) {
                    QImage canvas(60, 50, format);
                    canvas.fill(qPremultiply(qRgba(30, 200, 70, 160)));
                    QPainter painter(&canvas);
                    if (region) painter.setClipRegion(QRegion(5, 5, 50, 40, QRegion::Ellipse) - QRect(20, 20, 6, 9));
                    painter.translate(3, 7);
                    painter.setOpacity(test.opacity);
                    draw(painter);
                    painter.end();
                    return canvas;
                };
                const auto drawn = [&](const QImage& image) {
                    return paint(
                        [&](QPainter& painter) { painter.drawImage(test.at, image.mirrored(test.mirrored, false)); });
                };
                const auto blitted = [&](const auto& source) {
                    return paint([&](QPainter& painter) {
                        shell::Blitter(painter, {-10, -10, 80, 80}).Draw(test.at, source, test.mirrored);
                    });
                };
                const int most = region && test.opacity < 1 ? 1 : 0;
                const auto where = [&](const char* what) {
                    return testing::Message()
                           << what << " on " << format << (region ? " in a region" : "") << " at " << test.at.x() << ","
                           << test.at.y() << " mirrored " << test.mirrored << " opacity " << test.opacity;
                };
                EXPECT_LE(Difference(blitted(runs), drawn(figure)), most) << where("runs");
                EXPECT_LE(Difference(blitted(figure), drawn(figure)), most) << where("image");
                EXPECT_LE(Difference(blitted(opaque), drawn(opaque)), most) << where("opaque image");
            }
        }
    }
}

/// A frame tall enough to be painted in bands on several threads, and what crosses their edges, gives the same
/// pixels as the painter that draws it whole, through a picture.
TEST(PaintedRunsTest, AFramePaintedInBandsIsTheFramePaintedWhole) {
    const QImage figure = Figure();
    const auto runs = std::make_shared<const shell::PaintedRuns>(figure);
    shell::SceneFrame frame{.size = {301, 457}, .background = QColor(90, 120, 40)};
    frame.blits.push_back({.image = Opaque(figure).scaled(280, 300), .at = {11, 40}});
    for (int i = 0; i < 60; ++i) {
        const QPoint at(i * 53 % 320 - 20, i * 31 % 480 - 15);
        if (i % 3) {
            frame.blits.push_back({.at = at, .mirrored = i % 2 == 0, .runs = runs});
        } else {
            frame.blits.push_back({.image = figure, .at = at, .mirrored = i % 2 == 0});
        }
    }
    const auto paint = [&](QPaintDevice& device) {
        QPainter painter(&device);
        painter.setClipRegion(QRegion(0, 0, 301, 457) - QRect(100, 200, 40, 30));
        frame.Paint(painter);
    };
    QImage whole(frame.size, QImage::Format_RGB32), banded(frame.size, QImage::Format_RGB32);
    whole.fill(Qt::black);
    banded.fill(Qt::black);
    QPicture picture;
    paint(picture);
    QPainter(&whole).drawPicture(0, 0, picture);
    paint(banded);
    EXPECT_EQ(banded, whole);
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
