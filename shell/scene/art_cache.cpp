#include "shell/scene/art_cache.h"

#include <QFile>
#include <QPainter>

#include "engine/assets/assets.h"
#include "foundation/log/log.h"

namespace vesk::shell {
namespace {

constexpr qsizetype kMostPictures = 160;
constexpr qsizetype kMostPuppets = 64;
constexpr qsizetype kLeastRasterBytes = 32 << 20;
/// Rasters grow with the window, and so does their budget: it is this many views' worth of pixels.
constexpr qsizetype kViewsOfRasters = 9;
/// What an entry costs beside its pixels.
constexpr qsizetype kEntryBytes = 256;

QByteArray Read(const Art& art) {
    if (art.IsSvgText()) return QByteArray::fromStdString(art.Source());
    const std::optional<std::filesystem::path> path = Assets::FileOf(art.Source());
    QFile file(path.value_or(std::filesystem::path()));
    if (path && file.open(QIODevice::ReadOnly)) return file.readAll();
    LogWarning("missing asset: the scene can't draw {0}", art.Source());
    return {};
}

template <class Source>
const Source& Load(QCache<size_t, Source>& cache, const Art& art) {
    if (!cache.contains(art.Hash())) cache.insert(art.Hash(), new Source(Read(art)));
    return *cache.object(art.Hash());
}

}  // namespace

SourcePicture::SourcePicture(const QByteArray& bytes) {
    if (bytes.trimmed().startsWith('<')) {
        svg_ = std::make_unique<QSvgRenderer>(bytes);
    } else {
        bitmap_.loadFromData(bytes);
    }
}

void SourcePicture::Paint(QPainter& painter, const QRectF& place) const {
    if (svg_) return svg_->render(&painter, place);
    if (!bitmap_.isNull()) painter.drawImage(place, bitmap_);
}

ArtCache::ArtCache() : pictures_(kMostPictures), puppets_(kMostPuppets), rasters_(kLeastRasterBytes) {}

const SourcePicture& ArtCache::PictureOf(const Art& art) {
    return Load(pictures_, art);
}

const PuppetArt& ArtCache::PuppetOf(const Art& art) {
    return Load(puppets_, art);
}

void ArtCache::Reserve(QSize view) {
    const qsizetype view_bytes = qsizetype{view.width()} * view.height() * qsizetype{sizeof(QRgb)};
    rasters_.setMaxCost(std::max(rasters_.maxCost(), kViewsOfRasters * view_bytes));
}

ArtCache::Tally& ArtCache::Poses() {
    static Tally poses;
    return poses;
}

Raster ArtCache::Keep(size_t key, const Raster& raster) {
    const qsizetype before = rasters_.count();
    rasters_.insert(key, new Raster(raster), raster.Bytes() + kEntryBytes);
    Poses().evicted += before + 1 - rasters_.count();
    return raster;
}

}  // namespace vesk::shell
