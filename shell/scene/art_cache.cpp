#include "shell/scene/art_cache.h"

#include <QFile>
#include <QPainter>

#include "engine/assets/assets.h"
#include "foundation/log/log.h"

namespace vesk::shell {
namespace {

/// Room for the ground of one map and all the props: those of a map that was left make room for the next one's.
constexpr qsizetype kPictureBytes = 12 << 20;
/// What vector art holds for each byte of its text once it has been painted: its shapes, and the copy of each path
/// that the painter keeps beside them.
constexpr qsizetype kBytesPerSvgByte = 16;
constexpr qsizetype kMostPuppets = 64;
constexpr qsizetype kLeastRasterBytes = 12 << 20;
/// Rasters grow with the window, and so does their budget: it is this many views' worth of pixels. What a view in
/// the world shows, the ground's tiles about it and its props, takes under three.
constexpr qsizetype kViewsOfRasters = 4;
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

qsizetype Cost(const SourcePicture& picture) {
    return picture.Bytes();
}

template <class Source>
const Source& Load(QCache<size_t, Source>& cache, const Art& art) {
    if (const Source* known = cache.object(art.Hash())) return *known;
    auto* source = new Source(Read(art));
    // One that is larger than the whole budget is kept alone, rather than thrown away before it is used.
    cache.insert(art.Hash(), source, std::clamp<qsizetype>(Cost(*source), 1, cache.maxCost()));
    return *source;
}

}  // namespace

SourcePicture::SourcePicture(const QByteArray& bytes) {
    if (bytes.trimmed().startsWith('<')) {
        svg_ = std::make_unique<QSvgRenderer>(bytes);
        bytes_ = kBytesPerSvgByte * bytes.size();
    } else {
        bitmap_.loadFromData(bytes);
        bytes_ = bitmap_.sizeInBytes();
    }
}

void SourcePicture::Paint(QPainter& painter, const QRectF& place) const {
    if (svg_) return svg_->render(&painter, place);
    if (!bitmap_.isNull()) painter.drawImage(place, bitmap_);
}

ArtCache::ArtCache() : pictures_(kPictureBytes), puppets_(kMostPuppets), rasters_(kLeastRasterBytes) {}

const SourcePicture& ArtCache::PictureOf(const Art& art) {
    return Load(pictures_, art);
}

std::shared_ptr<const PuppetArt> ArtCache::PuppetOf(const Art& art) {
    if (const auto* known = puppets_.object(art.Hash())) return *known;
    auto puppet = std::make_shared<const PuppetArt>(Read(art));
    puppets_.insert(art.Hash(), new std::shared_ptr<const PuppetArt>(puppet));
    return puppet;
}

template <class Terms>
const Raster* RasterStore<Terms>::Find(size_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    entry.used = now_;
    order_.splice(order_.begin(), order_, entry.place);
    return &entry.raster;
}

template <class Terms>
bool RasterStore<Terms>::Keep(size_t key, const Raster& raster, int64_t& evicted) {
    if (entries_.contains(key)) return true;
    const qsizetype cost = raster.Bytes() + kEntryBytes;
    // What hasn't been used in the last compositions makes room, down to the least that is always held.
    const auto unused = [&](const Entry& entry) {
        return now_ - entry.used >= (bytes_ + cost > most_ ? Terms::kInUseWhenFull : kInUse);
    };
    while (!order_.empty() && bytes_ + cost > kLeastBytes && unused(entries_.at(order_.back()))) {
        bytes_ -= entries_.at(order_.back()).raster.Bytes() + kEntryBytes;
        entries_.erase(order_.back());
        order_.pop_back();
        ++evicted;
    }
    // What is in use stays.
    if (bytes_ + cost > most_) return false;
    order_.push_front(key);
    entries_.emplace(key, Entry{raster, now_, order_.begin()});
    bytes_ += cost;
    return true;
}

template class RasterStore<PoseTerms>;
template class RasterStore<LabelTerms>;

void ArtCache::Reserve(QSize view) {
    poses_.Tick();
    labels_.Tick(view);
    ahead_.Begin();
    const qsizetype view_bytes = qsizetype{view.width()} * view.height() * qsizetype{sizeof(QRgb)};
    rasters_.setMaxCost(std::max(rasters_.maxCost(), kViewsOfRasters * view_bytes));
}

ArtCache::Tally& ArtCache::Poses() {
    static Tally poses;
    return poses;
}

ArtCache::Tally& ArtCache::Labels() {
    static Tally labels;
    return labels;
}

Raster ArtCache::Keep(size_t key, const Raster& raster) {
    rasters_.insert(key, new Raster(raster), raster.Bytes() + kEntryBytes);
    return raster;
}

}  // namespace vesk::shell
