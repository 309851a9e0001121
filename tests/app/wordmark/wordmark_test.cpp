#include "app/wordmark/wordmark.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResource>

#include <gmock/gmock.h>

#include "shell/pictures.h"
#include "shell/shell.h"

namespace vesk {
namespace {

/// The largest difference of a colour channel between the two, or -1 if their sizes differ.
int Difference(const QImage& one, const QImage& other) {
    if (one.size() != other.size()) return -1;
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

QImage Over(const QColor& ground, const QImage& picture) {
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(ground);
    QPainter(&laid).drawImage(0, 0, picture);
    return laid;
}

// The title paints the wordmark from the picture that the program holds, which must look as the text would.
TEST(Wordmark, ItsPictureLooksAsTheTextOnAnyGround) {
    static int argc = 1;
    static char name[] = "wordmark_test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    shell::Shell::Prepare();

    const QImage drawn = DrawWordmark();
    const QResource resource(":/pictures/wordmark.argb");
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << "the title would unpack it at each start";
    const QByteArray bytes = resource.uncompressedData();
    const QImage held = shell::ViewRawPicture(bytes);
    ASSERT_FALSE(held.isNull()) << "the program holds no picture of the wordmark";
    // Light and dark grounds, and two hues between.
    for (const QColor ground : {QColor("#fff8e2"), QColor("#241d1a"), QColor("#c83c2c"), QColor("#3c7a6e")}) {
        const QImage text = PaintWordmark(ground);
        QImage bare(text.size(), QImage::Format_RGB32);
        bare.fill(ground);
        ASSERT_GT(Difference(text, bare), 100) << "no text is painted on " << ground.name().toStdString();
        EXPECT_LE(Difference(Over(ground, drawn), text), 3) << ground.name().toStdString();
        EXPECT_LE(Difference(Over(ground, held), text), 3) << "a stale picture on " << ground.name().toStdString();
    }
}

}  // namespace
}  // namespace vesk
