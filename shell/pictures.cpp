#include "shell/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <future>

#include "foundation/log/log.h"
#include "shell/qt_text.h"

namespace vesk::shell {
namespace {

constexpr qsizetype kCacheBytes = 48 << 20;
constexpr int kLongestSide = 4096;
constexpr auto kEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr QLatin1String kInline("data:,");

enum Field { kWidth, kHeight, kFlags, kSource, kFieldCount };
enum Flag { kDrawing = 1, kCover = 2, kRound = 4 };

QUrl Address(const QString& source, QSize pixels, int flags) {
    return QStringLiteral("image://%1/%2/%3/%4/%5")
        .arg(Pictures::kName)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(flags)
        .arg(source.toUtf8().toBase64(kEncoding));
}

QRectF Placed(QSizeF natural, QSize room, bool cover) {
    QRectF place({}, natural.scaled(room, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, room).center());
    return place;
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage CutToDisc(const QImage& image) {
    QImage disc = Blank(image.size());
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawEllipse(disc.rect());
    return disc;
}

/// What was downloaded must be a PNG or a JPEG: a drawing could name files.
QByteArray InlineBitmap(const QString& key) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(key.mid(kInline.size()).toLatin1());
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
    return pool.tryStart([&task] { task(); }) ? image.get() : draw();
}

QImage Paint(const QByteArray& bytes, QSize size, int flags) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (bytes.trimmed().startsWith('<')) {
        QSvgRenderer svg(bytes);
        svg.render(&painter, flags & kDrawing ? image.rect() : Placed(svg.viewBoxF().size(), size, flags & kCover));
    } else if (const QImage bitmap = QImage::fromData(bytes); !bitmap.isNull()) {
        painter.drawImage(Placed(bitmap.size(), size, flags & kCover), bitmap);
    }
    return image;
}

}  // namespace

QUrl Pictures::ArtAddress(const QString& key, QSize pixels, bool cover, bool round) {
    return Address(key, pixels, (cover ? kCover : 0) | (round ? kRound : 0));
}

QUrl Pictures::DrawingAddress(const QString& svg, QSizeF box, QSize pixels) {
    const QString head = QStringLiteral(R"(<svg viewBox="0 0 %1 %2">)").arg(box.width()).arg(box.height());
    return Address(head + svg + "</svg>", pixels, kDrawing);
}

Pictures::Pictures(AssetFinder find) : QQuickImageProvider(Image), find_(std::move(find)), cache_(kCacheBytes) {}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize&) {
    const QImage* cached = cache_.object(id);
    const QImage image = cached ? *cached : Rasterise(id);
    if (!cached) cache_.insert(id, new QImage(image), image.sizeInBytes());
    if (size) *size = image.size();
    return image;
}

QImage Pictures::Rasterise(const QString& id) const {
    const QStringList fields = id.split('/');
    if (fields.size() != kFieldCount) return {};
    const QSize size(std::clamp(fields[kWidth].toInt(), 1, kLongestSide),
                     std::clamp(fields[kHeight].toInt(), 1, kLongestSide));
    const int flags = fields[kFlags].toInt();
    const QByteArray source = QByteArray::fromBase64(fields[kSource].toLatin1(), kEncoding);

    const QByteArray bytes = flags & kDrawing ? source : ReadArt(QString::fromUtf8(source));
    return OnPoolThread(
        [&] {
            const QImage image = Paint(bytes, size, flags);
            return flags & kRound ? CutToDisc(image) : image;
        },
        size);
}

QByteArray Pictures::ReadArt(const QString& key) const {
    if (key.startsWith(kInline)) return InlineBitmap(key);
    const std::string name = key.toStdString();
    std::optional<std::filesystem::path> path = find_(name);
    if (!path) path = find_(Format("Address/Avatar/{0}.png", name));
    QFile file(path.value_or(std::filesystem::path()));
    if (path && file.open(QIODevice::ReadOnly)) return file.readAll();
    LogWarning("missing asset: no picture is called {0}", name);
    return {};
}

}  // namespace vesk::shell
