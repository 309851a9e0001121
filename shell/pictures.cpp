/*
 * Draws the pictures that QML image addresses ask for and keeps the results. An address carries
 * the size, the flags and the encoded source, so its id alone is enough to draw from and also
 * serves as the key of the memory cache. On a miss the id is decoded and its bytes are fetched; a
 * large picture is looked for on the disk shelf before it is painted, and a freshly painted one
 * goes to a single background thread to be written. Shelved pictures and those held in the program
 * share one raw format, a header followed by pixel rows.
 */
#include "shell/pictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <optional>
#include <vector>

#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "shell/qt_text.h"

namespace vesk::shell {
namespace {

// Counted in bytes of pixels, as each insert gives the image's size for its cost: a picture of
// 1024 by 1024 takes 4 MiB, so twelve of them fit.
constexpr qsizetype kCacheBytes = 48 << 20;
constexpr int kLongestSide = 4096;
// The URL alphabet of Base64 has no slash, so a source can't break the split of an id into its
// fields.
constexpr auto kEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr QLatin1String kInline("data:,");

/// Smaller pictures are cheap to draw and many: they aren't worth a file each.
constexpr qint64 kShelvedPixels = 256 * 256;
constexpr std::uintmax_t kShelfBytes = 64 << 20;

// The order in which Address writes the fields; Rasterise picks them by these indices.
enum Field { kWidth, kHeight, kFlags, kSource, kFieldCount };
// Bits that add up in one field: art that both covers and is round has 6.
enum Flag { kDrawing = 1, kCover = 2, kRound = 4 };

QUrl Address(const QString& source, QSize pixels, int flags) {
    return QStringLiteral("image://%1/%2/%3/%4/%5")
        .arg(Pictures::kName)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(flags)
        .arg(source.toUtf8().toBase64(kEncoding));
}

// Centres the scaled picture in the room. A natural size of 200 by 100 in a room of 100 by 100
// becomes 100 by 50 at (0, 25) when fitted; with cover it stays 200 by 100 at (-50, 0), and the
// image's edges cut off what hangs over.
QRectF Placed(QSizeF natural, QSize room, bool cover) {
    QRectF place({}, natural.scaled(room, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, room).center());
    return place;
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory, and what isn't painted over must be clear.
    image.fill(Qt::transparent);
    return image;
}

QImage CutToDisc(const QImage& image) {
    QImage disc = Blank(image.size());
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture serves as the brush of an ellipse rather than being clipped to one, so that the
    // rim is smoothed. If the sides differ, the result is an oval.
    painter.setBrush(image);
    painter.drawEllipse(disc.rect());
    return disc;
}

/// What was downloaded must be a PNG or a JPEG: a drawing could name files.
QByteArray InlineBitmap(const QString& key) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(key.mid(kInline.size()).toLatin1());
    // Empty bytes stand for a refusal: Paint leaves the image transparent for them, and Rasterise
    // doesn't shelve it.
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8") ? bytes : QByteArray();
}

/// The raster engine hands every fill of more than a few rows to the pool's threads and waits for them. For a painting
/// of many paths that costs more in waking threads than it saves, the more so the more cores there are; on a thread of
/// the pool itself it fills on that thread. So a painting that is that tall is drawn there, if a thread is free.
QImage OnPoolThread(const std::function<QImage()>& draw, QSize size) {
    constexpr int kRowsThatSpread = 96;
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (size.height() <= kRowsThatSpread || pool.contains(QThread::currentThread())) return draw();
    std::packaged_task<QImage()> task(draw);
    std::future<QImage> image = task.get_future();
    // tryStart doesn't queue: with no thread free it returns false and the caller draws at once.
    // Otherwise get waits for the image, and rethrows here whatever the drawing threw.
    return pool.tryStart([&task] { task(); }) ? image.get() : draw();
}

QImage Paint(const QByteArray& bytes, QSize size, int flags) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The content decides, not a file's name: text that opens with a tag is taken for SVG, and all
    // else is tried as a bitmap. Bytes that can't be decoded leave the image transparent.
    if (bytes.trimmed().startsWith('<')) {
        QSvgRenderer svg(bytes);
        // A drawing is stretched over the whole image, whereas SVG art keeps the proportions of
        // its view box.
        svg.render(&painter, flags & kDrawing ? image.rect() : Placed(svg.viewBoxF().size(), size, flags & kCover));
    } else if (const QImage bitmap = QImage::fromData(bytes); !bitmap.isNull()) {
        painter.drawImage(Placed(bitmap.size(), size, flags & kCover), bitmap);
    }
    return image;
}

/// A raw picture is this, then the rows of premultiplied ARGB32 pixels as they lie in memory.
struct RawHeader {
    static constexpr std::uint32_t kMagic = 0x31434950;  // "PIC1" on a little-endian machine

    std::uint32_t magic = kMagic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t stride;

    bool operator==(const RawHeader&) const = default;
};

RawHeader HeaderOf(const QImage& image) {
    return {.width = static_cast<std::uint32_t>(image.width()),
            .height = static_cast<std::uint32_t>(image.height()),
            .stride = static_cast<std::uint32_t>(image.bytesPerLine())};
}

/// Named by what the picture is drawn from, not by its key, so that changed art is drawn afresh.
std::filesystem::path ShelfEntry(const std::filesystem::path& shelf, const QByteArray& bytes, QSize size, int flags) {
    // Size and flags are hashed with the bytes because each of them changes the pixels; the same
    // art at two sizes gets two files.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(bytes);
    const std::array<qint32, 3> shape{size.width(), size.height(), flags};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(shape.data()), sizeof shape));
    return shelf / (hash.result().toHex().toStdString() + ".argb");
}

/// Nothing unless the file holds a picture of just this size: a damaged shelf costs a drawing, never garbage.
std::optional<QImage> TakeFromShelf(const std::filesystem::path& entry, QSize size) {
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const auto pixels = static_cast<qint64>(image.sizeInBytes());
    RawHeader header{};
    // The length is checked before anything is read. For 256 by 256 the file must have 16 bytes of
    // header and 262144 of pixels, 262160 in all.
    if (image.isNull() || file.size() != qint64{sizeof header} + pixels) return std::nullopt;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64{sizeof header}) return std::nullopt;
    // Equal length isn't enough, since 256 by 512 and 512 by 256 take the same number of bytes.
    if (header != HeaderOf(image)) return std::nullopt;
    if (file.read(reinterpret_cast<char*>(image.bits()), pixels) != pixels) return std::nullopt;
    return image;
}

void PutOnShelf(const std::filesystem::path& entry, const QImage& image) {
    // A failed write is only logged: the picture has already been drawn for its caller, and a
    // later start can draw it again.
    try {
        const QByteArray bytes = RawPicture(image);
        WriteFileAtomically(entry, std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::exception& error) {
        LogDebug("a picture isn't kept: {0}", error.what());
    }
}

/// Keeps the newest files, up to the shelf's bound, and removes the rest.
void TrimShelf(const std::filesystem::path& shelf) {
    struct Entry {
        std::filesystem::file_time_type written;
        std::uintmax_t bytes;
        std::filesystem::path path;
    };
    try {
        std::vector<Entry> entries;
        if (!std::filesystem::is_directory(shelf)) return;
        RemovePartialWrites(shelf, [](std::string_view name) { return name.ends_with(".argb"); });
        for (const std::filesystem::directory_entry& item : std::filesystem::directory_iterator(shelf)) {
            if (item.is_regular_file()) entries.push_back({item.last_write_time(), item.file_size(), item.path()});
        }
        std::ranges::sort(entries, std::ranges::greater(), &Entry::written);
        std::uintmax_t kept = 0;
        for (const Entry& entry : entries) {
            // Files past the bound are counted too, so once it is passed every older file goes,
            // however small. With files of 30, 30, 10 and 1 MiB, newest first, the sums are 30,
            // 60, 70 and 71, and the last two are removed.
            kept += entry.bytes;
            if (kept > kShelfBytes) std::filesystem::remove(entry.path);
        }
    } catch (const std::exception& error) {
        LogDebug("the pictures kept on disk aren't trimmed: {0}", error.what());
    }
}

}  // namespace

QUrl Pictures::ArtAddress(const QString& key, QSize pixels, bool cover, bool round) {
    return Address(key, pixels, (cover ? kCover : 0) | (round ? kRound : 0));
}

QUrl Pictures::DrawingAddress(const QString& svg, QSizeF box, QSize pixels) {
    // Completes the document here, so that the address holds a whole SVG and Rasterise can paint
    // it without looking anything up.
    const QString head = QStringLiteral(R"(<svg viewBox="0 0 %1 %2">)").arg(box.width()).arg(box.height());
    return Address(head + svg + "</svg>", pixels, kDrawing);
}

Pictures::Pictures(AssetFinder find, std::filesystem::path shelf)
    : QQuickImageProvider(Image), find_(std::move(find)), cache_(kCacheBytes), shelf_(std::move(shelf)) {
    shelver_.setMaxThreadCount(1);  // in turn, so that the trimming is done before the first write
    if (!shelf_.empty()) shelver_.start([shelf = shelf_] { TrimShelf(shelf); });
}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize&) {
    const QImage* cached = cache_.object(id);
    const QImage image = cached ? *cached : Rasterise(id);
    // The cache owns its copy, which shares the pixels, and deletes it at once if it costs more
    // than the whole bound. A picture of 4096 by 4096 takes 64 MiB, so it is returned but not held
    // in memory.
    if (!cached) cache_.insert(id, new QImage(image), image.sizeInBytes());
    if (size) *size = image.size();
    return image;
}

QImage Pictures::Rasterise(const QString& id) {
    const QStringList fields = id.split('/');
    if (fields.size() != kFieldCount) return {};
    // A field that isn't a number reads as 0 and is raised to 1; 5000 is lowered to 4096.
    const QSize size(std::clamp(fields[kWidth].toInt(), 1, kLongestSide),
                     std::clamp(fields[kHeight].toInt(), 1, kLongestSide));
    const int flags = fields[kFlags].toInt();
    const QByteArray source = QByteArray::fromBase64(fields[kSource].toLatin1(), kEncoding);

    const QByteArray bytes = flags & kDrawing ? source : ReadArt(QString::fromUtf8(source));
    // Art that wasn't found has no bytes and isn't shelved. The area counts, not a side: 256 by
    // 256 just qualifies, 512 by 100 doesn't.
    const bool shelved = !shelf_.empty() && !bytes.isEmpty() && qint64{size.width()} * size.height() >= kShelvedPixels;
    const std::filesystem::path entry = shelved ? ShelfEntry(shelf_, bytes, size, flags) : std::filesystem::path();
    if (shelved) {
        if (std::optional<QImage> kept = TakeFromShelf(entry, size)) return *std::move(kept);
    }
    const QImage image = OnPoolThread(
        [&] {
            const QImage painted = Paint(bytes, size, flags);
            return flags & kRound ? CutToDisc(painted) : painted;
        },
        size);
    // Path and image are captured by value, since the write may run after this call has returned.
    if (shelved) shelver_.start([entry, image] { PutOnShelf(entry, image); });
    return image;
}

QByteArray Pictures::ReadArt(const QString& key) const {
    if (key.startsWith(kInline)) return InlineBitmap(key);
    const std::string name = key.toStdString();
    // The key is tried as it stands, then as the bare name of a portrait: Hero becomes
    // Address/Avatar/Hero.png.
    std::optional<std::filesystem::path> path = find_(name);
    if (!path) path = find_(Format("Address/Avatar/{0}.png", name));
    QFile file(path.value_or(std::filesystem::path()));
    if (path && file.open(QIODevice::ReadOnly)) return file.readAll();
    LogWarning("missing asset: no picture is called {0}", name);
    return {};
}

QImage HeldPictures::requestImage(const QString& id, QSize* size, const QSize&) {
    const QResource resource(":/pictures/" + id + ".argb");
    const QByteArray bytes = resource.uncompressedData();
    // Stored unpacked, the bytes are the program's own data, so the image may go on viewing them
    // after this call.
    QImage image = ViewRawPicture(bytes);
    // Packed, the resource was unpacked into bytes that go with this call.
    if (resource.compressionAlgorithm() != QResource::NoCompression) image = image.copy();
    if (image.isNull()) LogWarning("missing picture: the program holds none called {0}", id.toStdString());
    if (size) *size = image.size();
    return image;
}

QByteArray RawPicture(const QImage& image) {
    // Reading assumes four bytes a pixel in this format, so any other is converted first.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const RawHeader header = HeaderOf(pixels);
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    return bytes;
}

QImage ViewRawPicture(QByteArrayView bytes) {
    RawHeader header{};
    if (bytes.size() < qsizetype{sizeof header}) return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    const auto longest = static_cast<std::uint32_t>(kLongestSide);
    // The sides are bounded before they are multiplied, so the products can't overflow. A picture
    // of 2 by 3 must have a stride of 8 and 16 + 24 = 40 bytes in all.
    if (header.magic != RawHeader::kMagic || header.width < 1 || header.width > longest || header.height < 1 ||
        header.height > longest || header.stride != header.width * 4 ||
        bytes.size() != qsizetype{sizeof header} + qsizetype{header.stride} * header.height) {
        return {};
    }
    // Over const memory QImage is read-only: changing the image makes a copy of its own first.
    return QImage(reinterpret_cast<const uchar*>(bytes.data()) + sizeof header, static_cast<int>(header.width),
                  static_cast<int>(header.height), static_cast<qsizetype>(header.stride),
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace vesk::shell
