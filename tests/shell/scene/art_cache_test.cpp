/*
 * Checks that the cache of pictures read from vector art stays within a budget of bytes, yet still
 * draws whatever it is asked for. The art is padded to a chosen length to set its cost, and one
 * painted pixel tells which picture came back.
 */
#include "shell/scene/art_cache.h"

#include <QPainter>

#include "tests/support/journey/stage_test.h"

namespace vesk {
namespace {

class ArtCacheTest : public test::StageTest {
protected:
    /// Vector art of one colour, whose text is a little over `bytes` long.
    static Art Plain(std::string_view colour, size_t bytes) {
        // The padding sits in an XML comment, so it changes the text but not the drawing; another
        // length makes another piece of art.
        return Format(R"(<svg viewBox="0 0 10 10"><!--{1}--><rect width="10" height="10" fill="{0}"/></svg>)", colour,
                      std::string(bytes, '.'));
    }

    static QRgb Painted(const shell::SourcePicture& picture) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.Paint(painter, {0, 0, 10, 10});
        painter.end();
        return image.pixel(5, 5);
    }

    shell::ArtCache cache;
};
VESK_IN_LANDSCAPE(ArtCacheTest);

TEST_P(ArtCacheTest, PicturesAreHeldByWhatTheyCostAndTheOldestMakeRoom) {
    constexpr size_t kText = 200'000;
    const qsizetype one = cache.PictureOf(Plain("red", kText)).Bytes();
    EXPECT_GT(one, qsizetype{kText}) << "what its shapes and paths hold, not its text";
    // The fixture, and so the cache, is new for each test: this picture is all it holds.
    EXPECT_EQ(cache.PictureBytes(), one);
    qsizetype most = 0;
    for (size_t i = 1; i <= 40; ++i) {
        EXPECT_EQ(Painted(cache.PictureOf(Plain("blue", kText + i))), 0xff0000ff) << i;
        most = std::max(most, cache.PictureBytes());
    }
    // Kept together, the 41 pictures would come to about 41 times the first.
    EXPECT_LT(most, 20 * one) << "the maps left behind gave their pictures up";
    EXPECT_EQ(Painted(cache.PictureOf(Plain("red", kText))), 0xffff0000) << "read again when it is wanted again";
}

TEST_P(ArtCacheTest, APictureLargerThanTheWholeBudgetIsStillDrawn) {
    cache.PictureOf(Plain("blue", 1000));
    // The reference is used only before the next request, which may drop pictures.
    const shell::SourcePicture& huge = cache.PictureOf(Plain("red", 4'000'000));
    EXPECT_EQ(Painted(huge), 0xffff0000);
    EXPECT_LT(cache.PictureBytes(), huge.Bytes());
    EXPECT_EQ(Painted(cache.PictureOf(Plain("blue", 1000))), 0xff0000ff);
}

}  // namespace
}  // namespace vesk
