/*
 * Checks the cache that keeps large drawn pictures as raw files on a shelf, and the raw format
 * itself. Each request builds a new Pictures object over the same art and shelf directory, so
 * whatever carries over between requests does so through files. Tests compare the result with a
 * drawing made without a shelf, and damage, age or replace the files in between.
 */
#include "shell/pictures.h"

#include <QFile>
#include <QImage>
#include <chrono>

#include <gtest/gtest.h>

#include "foundation/files/files.h"
#include "tests/support/journey/player.h"
#include "tests/support/paths.h"

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

constexpr char kSunset[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 9">)"
                           R"(<rect width="16" height="9" fill="#c04020"/><circle cx="8" cy="6" r="3" fill="#ffd040"/>)"
                           R"(</svg>)";
constexpr char kNight[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 9">)"
                          R"(<rect width="16" height="9" fill="#102040"/><circle cx="12" cy="2" r="1" fill="#e0e0f0"/>)"
                          R"(</svg>)";
// Large enough to be kept, and not square, so that swapping width and height in a header makes a
// difference.
constexpr QSize kLarge(640, 360);
// The header is four 32-bit fields: magic, width, height and stride. The pixels follow it.
constexpr qint64 kHeaderBytes = 16;

/// The ways that the bytes of a raw picture of `size` can be damaged, each named.
std::vector<std::pair<const char*, QByteArray>> Damaged(const QByteArray& whole, QSize size) {
    const auto with_header = [&](int field, std::uint32_t value) {
        QByteArray bytes = whole;
        // Fields are numbered from 0 and four bytes wide, so field 3, the stride, starts at byte
        // 12.
        std::memcpy(bytes.data() + 4 * field, &value, sizeof value);
        return bytes;
    };
    // Some cases change only the length, others a single header field over otherwise whole bytes.
    // The vast sizes would wrap in 32-bit arithmetic: 0x40000001 times 4 bytes comes out as 4, so
    // a size check done that way could be met by a short file.
    return {
        {"empty", {}},
        {"header only", whole.first(kHeaderBytes)},
        {"truncated", whole.first(whole.size() - 1)},
        {"longer", whole + "x"},
        {"another magic", with_header(0, 0x12345678)},
        {"another width", with_header(1, size.height())},
        {"another height", with_header(2, size.width())},
        {"another stride", with_header(3, size.width() * 4 + 4)},
        {"no width", with_header(1, 0)},
        {"a vast width", with_header(1, 0x40000001)},
        {"a vast height", with_header(2, 0x40000001)},
    };
}

/// Drawing needs Qt's application, which the players make once for the process.
struct Process : Player {
    using Player::PrepareProcess;
};

class PictureShelf : public testing::Test {
protected:
    void SetUp() override {
        // Must come before any request, since drawing depends on it.
        Process::PrepareProcess();
        Draw(kSunset);
    }

    /// The backdrop as a fresh set of pictures gives it, which has written what it keeps once it goes.
    QImage Request(QSize pixels, const fs::path& shelf) const {
        shell::Pictures pictures(
            [this](std::string_view key) { return key == "backdrop" ? std::optional(art) : std::nullopt; }, shelf);
        const QString address = shell::Pictures::ArtAddress("backdrop", pixels, false, false).toString();
        // Qt hands an image provider only the part of the address after the provider's name, so
        // the prefix is cut off here to call it in the same way.
        return pictures.requestImage(address.mid(QStringLiteral("image://pictures/").size()), nullptr, {});
    }
    QImage Request(QSize pixels = kLarge) const { return Request(pixels, shelf); }
    // With an empty shelf path nothing is read or kept, so this always gives a new drawing to
    // compare with.
    QImage Drawn() const { return Request(kLarge, {}); }

    void Draw(const char* svg) const { WriteFileAtomically(art, svg); }

    // A shelf that doesn't exist yet counts as empty. The order of the entries is whatever the
    // file system gives.
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> entries;
        if (fs::is_directory(shelf)) {
            for (const fs::directory_entry& item : fs::directory_iterator(shelf)) entries.push_back(item.path());
        }
        return entries;
    }
    fs::path OnlyEntry() const {
        const std::vector<fs::path> entries = Entries();
        // ASSERT_EQ can't be used in a function that returns a value, so a wrong count is recorded
        // and the test goes on, with an empty path if there is no entry.
        EXPECT_EQ(entries.size(), 1u);
        return entries.empty() ? fs::path() : entries.front();
    }
    static QByteArray Content(const fs::path& file) {
        QFile reading(file);
        return reading.open(QIODevice::ReadOnly) ? reading.readAll() : QByteArray();
    }
    static QByteArray Pixels(const QImage& image) {
        return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }

    TemporaryDirectory directory;
    // Both paths are built from directory, which therefore has to be declared first.
    fs::path art = directory / "backdrop.svg";
    fs::path shelf = directory / "cache" / "pictures";
};

TEST_F(PictureShelf, KeepsALargePictureAndShowsWhatItKept) {
    const QImage drawn = Drawn();
    ASSERT_EQ(drawn.size(), kLarge);
    EXPECT_TRUE(Entries().empty());

    EXPECT_EQ(Request(), drawn);
    const fs::path entry = OnlyEntry();
    QByteArray kept = Content(entry);
    // For 640 by 360 pixels of four bytes that is 16 + 921,600 bytes.
    ASSERT_EQ(kept.size(), kHeaderBytes + drawn.sizeInBytes());
    EXPECT_EQ(kept.mid(kHeaderBytes), Pixels(drawn));

    // What is shown next comes from the file, not from a new drawing.
    kept[kHeaderBytes] = char(0x7F);
    WriteFileAtomically(entry, kept.toStdString());
    QImage marked = drawn;
    // bits() gives marked its own copy of the pixels, so drawn stays as it was.
    marked.bits()[0] = 0x7F;
    EXPECT_EQ(Request(), marked);
}

TEST_F(PictureShelf, ADamagedEntryIsDrawnAfreshAndReplaced) {
    const QImage drawn = Drawn();
    Request();
    const fs::path entry = OnlyEntry();
    const QByteArray whole = Content(entry);
    for (const auto& [damage, bytes] : Damaged(whole, kLarge)) {
        SCOPED_TRACE(damage);
        WriteFileAtomically(entry, bytes.toStdString());
        EXPECT_EQ(Request(), drawn);
        // The damaged file has to be written again byte for byte, not merely passed over.
        EXPECT_EQ(Content(entry), whole);
    }
    fs::remove(entry);
    // A directory now has the entry's name, so the file can be neither read nor replaced, and the
    // picture must still be drawn.
    fs::create_directory(entry);  // unreadable as a file
    EXPECT_EQ(Request(), drawn);
}

TEST_F(PictureShelf, ChangedArtIsDrawnAfresh) {
    const QImage sunset = Request();
    Draw(kNight);
    const QImage night = Drawn();
    ASSERT_NE(night, sunset);
    EXPECT_EQ(Request(), night);
    // The changed art gets an entry of its own and the old one stays beside it. The other size
    // then adds a third.
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Request(QSize(480, 270)).size(), QSize(480, 270));
    EXPECT_EQ(Entries().size(), 3u) << "a size is kept apart";
}

TEST_F(PictureShelf, KeepsNeitherSmallPicturesNorMissingArt) {
    // At 65,280 pixels, one column short of 256 by 256, this picture is still too small to be
    // kept.
    EXPECT_EQ(Request(QSize(255, 256)).size(), QSize(255, 256));
    fs::remove(art);
    // Without its art a picture of the wanted size still comes back, but it must not be kept, or
    // it could be shown after the art returns.
    EXPECT_EQ(Request().size(), kLarge);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PictureShelf, DropsTheOldestFilesBeyondItsBound) {
    fs::create_directories(shelf);
    const auto now = fs::file_time_type::clock::now();
    const std::vector<std::pair<const char*, int>> files = {{"old", 3}, {"newer", 2}, {"newest", 1}};
    for (const auto& [name, hours_ago] : files) {
        WriteFileAtomically(shelf / name, "");
        // Three files of 30 MiB make 90 MiB, which is over the bound, while the 60 MiB left
        // without the oldest are within it.
        fs::resize_file(shelf / name, 30 << 20);  // sparse: nothing is written
        // The time is set last because resizing a file changes its modification time.
        fs::last_write_time(shelf / name, now - std::chrono::hours(hours_ago));
    }
    // A picture this small is not kept itself, so the request changes the shelf only by clearing
    // it out.
    Request(QSize(16, 16));
    EXPECT_FALSE(fs::exists(shelf / "old"));
    EXPECT_TRUE(fs::exists(shelf / "newer"));
    EXPECT_TRUE(fs::exists(shelf / "newest"));
}

TEST_F(PictureShelf, DropsTheCopiesThatKilledWritesLeft) {
    WriteFileAtomically(shelf / "0a1b.argb.partial-a1B2c3", "half");
    // Only an unfinished copy of a kept picture is removed. This name lacks the .argb part, so the
    // file stays.
    WriteFileAtomically(shelf / "notes.partial-a1B2c3", "");
    Request(QSize(16, 16));
    EXPECT_THAT(Entries(), testing::ElementsAre(shelf / "notes.partial-a1B2c3"));
}

// The program's own pictures are shown from these bytes where they lie, so bytes that are not a whole picture are none.
TEST(RawPicture, IsReadBackWholeOrNotAtAll) {
    QImage picture(5, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qPremultiply(qRgba(200, 40, 20, 128)));
    // The last pixel is fully transparent, so the conversion to a format without alpha below has
    // to turn it into opaque black.
    picture.setPixel(4, 2, qRgba(0, 0, 0, 0));
    const QByteArray whole = shell::RawPicture(picture);
    EXPECT_EQ(shell::ViewRawPicture(whole), picture);
    // The image only views the bytes it was given. The temporary that holds them lives until the
    // end of this expression, so the pixel has to be read within it.
    EXPECT_EQ(shell::ViewRawPicture(shell::RawPicture(picture.convertToFormat(QImage::Format_RGB32))).pixel(4, 2),
              qRgb(0, 0, 0));

    // A null image is the only sign of refusal; there is no drawing to fall back on here.
    for (const auto& [damage, bytes] : Damaged(whole, picture.size())) {
        SCOPED_TRACE(damage);
        EXPECT_TRUE(shell::ViewRawPicture(bytes).isNull());
    }
    // An unknown name gives a null image too, not an error.
    EXPECT_TRUE(shell::HeldPictures().requestImage("no-such-picture", nullptr, {}).isNull());
}

}  // namespace
}  // namespace vesk::test
