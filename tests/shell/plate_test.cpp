/*
 * Opens a scene with two plates and checks, pixel by pixel, that each has an even border around a
 * plain fill. It grabs the window until red shows, finds each plate by its edge colour, measures
 * the border on the left and holds the other sides to that thickness.
 */
#include <QImage>

#include "shell/window.h"
#include "tests/support/journey/stage_test.h"

namespace vesk::test {
namespace {

using Plates = StageTest;
VESK_IN_LANDSCAPE(Plates);

/// Where `image` is of `colour`, or an empty rectangle.
QRect Extent(const QImage& image, QRgb colour) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

TEST_P(Plates, APlateWithoutCornersIsItsRectangleWithAnEdgeAsThickOnEverySide) {
    Bindable nothing;
    Open("tests/shell/fixtures/SquarePlates.qml", nothing);
    QImage image;
    // The view comes in by degrees, and its colours are whole once it is in.
    Await("the plates", [&] {
        // RGB32 makes every alpha 0xff, so pixels can be compared with the full colours below.
        // Both plates are measured on the last grab.
        image = shell.GetWindow().grabWindow().convertToFormat(QImage::Format_RGB32);
        return !Extent(image, 0xffff0000).isEmpty();
    });
    const struct {
        QRgb edge, fill;
    } plates[] = {{0xffff0000, 0xff0000ff}, {0xffffff00, 0xff00ff00}};
    for (const auto [edge, fill] : plates) {
        const QRect outer = Extent(image, edge);
        ASSERT_FALSE(outer.isEmpty()) << std::hex << edge;
        int thickness = 0;
        // Counts along the middle row. A plate of edge colour alone stops at half its width, 5 of
        // 10, which leaves the inner rectangle empty and fails below.
        while (thickness < outer.width() / 2 && image.pixel(outer.left() + thickness, outer.center().y()) == edge) {
            ++thickness;
        }
        const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
        ASSERT_GT(thickness, 0);
        ASSERT_FALSE(inner.isEmpty());
        int wrong = 0;
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            for (int x = outer.left(); x <= outer.right(); ++x) {
                wrong += image.pixel(x, y) != (inner.contains(x, y) ? fill : edge);
            }
        }
        EXPECT_EQ(wrong, 0) << std::hex << edge << " on " << outer.width() << "×" << outer.height() << ", edge "
                            << thickness;
    }
}

}  // namespace
}  // namespace vesk::test
