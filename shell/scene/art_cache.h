#pragma once

#include <QCache>
#include <QSvgRenderer>
#include <list>
#include <unordered_map>

#include "engine/drawing/art.h"
#include "shell/scene/pose_drawer.h"
#include "shell/scene/puppet_art.h"

namespace vesk::shell {

/// A picture as it was read: vector art or a bitmap. One that is missing is empty.
class SourcePicture {
public:
    explicit SourcePicture(const QByteArray& bytes);

    QSizeF Size() const { return svg_ ? svg_->viewBoxF().size() : bitmap_.size(); }
    void Paint(QPainter& painter, const QRectF& place) const;
    /// About what it holds once it has been painted.
    qsizetype Bytes() const { return bytes_; }

private:
    std::unique_ptr<QSvgRenderer> svg_;
    QImage bitmap_;
    qsizetype bytes_ = 0;
};

/// How long a raster of some kind stays in use, and what room its store has.
struct PoseTerms {
    /// Used within this many compositions, a pose is in use: longer than any loop of a figure takes. So it is when
    /// the store is full, as a pose is used only once each loop.
    static constexpr int64_t kInUse = 250;
    static constexpr int64_t kInUseWhenFull = kInUse;
    /// What the store holds whether or not it is in use, and what it never holds more than.
    static constexpr qsizetype kLeastBytes = 4 << 20;
    static constexpr qsizetype kMostBytes = 10 << 20;
    /// Nor does it grow with the view.
    static constexpr qsizetype kViewsOfRoom = 0;
};
struct LabelTerms {
    /// A name that has been out of view for a second or two is no longer in use. When the store is full, one that the
    /// present composition hasn't shown isn't either: the view's new zoom or pixel ratio draws each name anew, and
    /// those must be kept from the next frame on, not once the old ones have aged.
    static constexpr int64_t kInUse = 50;
    static constexpr int64_t kInUseWhenFull = 1;
    static constexpr qsizetype kLeastBytes = 1 << 20;
    /// Room for a name of each of the most players that the client keeps, all in view at the world camera's
    /// greatest zoom: as its painted runs, one takes about 11 KB in a view of 1280 by 720 (2,000 take 22 MB), and
    /// four times that at twice the pixel ratio. So the room grows with the view, to this many views' worth of pixels.
    static constexpr qsizetype kMostBytes = 32 << 20;
    static constexpr qsizetype kViewsOfRoom = 8;
};

/// The rasters of some kind in use. Each figure's loop comes back to every pose of it once a cycle, and each frame
/// shows the names of the crowd one after another; a cache that made room by what was used longest ago would evict,
/// in a round larger than itself, each raster just before it is next needed. So whatever was used in the last
/// compositions stays, up to a cap; past the cap, a new raster is drawn but not kept, and those that are kept go on
/// serving their rounds.
template <class Terms>
class RasterStore {
public:
    static constexpr int64_t kInUse = Terms::kInUse;
    static constexpr qsizetype kLeastBytes = Terms::kLeastBytes;
    static constexpr qsizetype kMostBytes = Terms::kMostBytes;

    /// Begins another composition, of a view of this size.
    void Tick(QSize view = {}) {
        ++now_;
        most_ = std::max(most_, Terms::kViewsOfRoom * view.width() * view.height() * qsizetype{sizeof(QRgb)});
    }
    /// Marks it as used now, if it is kept.
    const Raster* Find(size_t key);
    bool Has(size_t key) const { return entries_.contains(key); }
    /// Whether it was kept; `evicted` counts the rasters that made room for it.
    bool Keep(size_t key, const Raster& raster, int64_t& evicted);
    qsizetype Bytes() const { return bytes_; }

private:
    struct Entry {
        Raster raster;
        int64_t used;
        /// Its place in `order_`.
        std::list<size_t>::iterator place;
    };

    std::unordered_map<size_t, Entry> entries_;
    /// Keys, the last used first.
    std::list<size_t> order_;
    qsizetype bytes_ = 0;
    /// What it never holds more than.
    qsizetype most_ = kMostBytes;
    int64_t now_ = 0;
};

using PoseStore = RasterStore<PoseTerms>;
using LabelStore = RasterStore<LabelTerms>;

/// The art that the scene has used lately, and what was rasterised of it. Whatever was used longest ago makes room.
class ArtCache {
public:
    /// How the rasters of some kind fared, since the counting began.
    struct Tally {
        int64_t asked = 0;
        int64_t drawn = 0;
        /// That made room for others.
        int64_t evicted = 0;
        /// Drawn, shown and not kept, for want of room.
        int64_t unkept = 0;
        /// Drawn ahead, off the main thread, and then shown; not counted in `drawn`.
        int64_t ahead = 0;
    };

    ArtCache();

    /// Good until the next call.
    const SourcePicture& PictureOf(const Art& art);
    /// Shared with what draws it ahead, which may outlive its place in the cache.
    std::shared_ptr<const PuppetArt> PuppetOf(const Art& art);

    /// `key` is a hash of all that `draw` depends on.
    template <class Draw>
    Raster Get(size_t key, const Draw& draw) {
        if (const Raster* known = rasters_.object(key)) return *known;
        return Keep(key, draw());
    }

    bool Has(size_t key) const { return rasters_.contains(key); }

    /// A figure's pose that is at hand, kept apart from the other rasters: kept, or drawn ahead (and then kept, if
    /// there is room). Counted in `Poses()`, as is `KeepPose`.
    std::optional<Raster> PoseAtHand(size_t key) {
        ++Poses().asked;
        if (const Raster* known = poses_.Find(key)) return *known;
        std::optional<Raster> raster = ahead_.Take(key);
        if (raster) {
            ++Poses().ahead;
            Store(key, *raster);
        }
        return raster;
    }
    /// Keeps, if there is room, a pose that was not at hand and has been drawn for the composition.
    void KeepPose(size_t key, const Raster& raster) {
        ++Poses().drawn;
        Store(key, raster);
    }
    /// Whether it is kept. One that was drawn ahead is still new: which poses a frame shows never depends on how
    /// soon the threads drew them.
    bool HasPose(size_t key) const { return poses_.Has(key); }
    /// Has a pose that the next composition will want drawn meanwhile, if it isn't at hand. `draw` runs on another
    /// thread.
    void PoseAhead(size_t key, PoseDrawer::Draw draw) {
        if (!poses_.Has(key)) ahead_.Ask(key, std::move(draw));
    }

    /// A label, kept apart from the other rasters as its painted runs. Counted in `Labels()`.
    template <class Draw>
    Raster LabelOf(size_t key, const Draw& draw) {
        ++Labels().asked;
        if (const Raster* known = labels_.Find(key)) return *known;
        ++Labels().drawn;
        Raster label = Packed(draw());
        if (!labels_.Keep(key, label, Labels().evicted)) ++Labels().unkept;
        return label;
    }

    /// Makes sure that there is room for what a view of this size needs, as a composition of it begins.
    void Reserve(QSize view);
    qsizetype RasterBytes() const { return rasters_.totalCost(); }
    qsizetype PictureBytes() const { return pictures_.totalCost(); }
    qsizetype PoseBytes() const { return poses_.Bytes(); }
    qsizetype LabelBytes() const { return labels_.Bytes(); }

    /// Of the figures' poses, in all caches of the process; for measuring.
    static Tally& Poses();
    /// Of the labels, likewise.
    static Tally& Labels();

private:
    Raster Keep(size_t key, const Raster& raster);
    void Store(size_t key, const Raster& pose) {
        if (!poses_.Keep(key, pose, Poses().evicted)) ++Poses().unkept;
    }

    QCache<size_t, SourcePicture> pictures_;
    QCache<size_t, std::shared_ptr<const PuppetArt>> puppets_;
    QCache<size_t, Raster> rasters_;
    PoseStore poses_;
    LabelStore labels_;
    /// Last, so that what the crew draws for it is done, or dropped, before the rest goes.
    PoseDrawer ahead_;
};

}  // namespace vesk::shell
