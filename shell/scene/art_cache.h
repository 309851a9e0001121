#pragma once

#include <QCache>
#include <QSvgRenderer>

#include "engine/drawing/art.h"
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

/// The art that the scene has used lately, and what was rasterised of it. Whatever was used longest ago makes room.
class ArtCache {
public:
    /// How the rasters of some kind fared, since the counting began.
    struct Tally {
        int64_t asked = 0;
        int64_t drawn = 0;
        /// Of all kinds, that made room for others.
        int64_t evicted = 0;
    };

    ArtCache();

    /// Good until the next call.
    const SourcePicture& PictureOf(const Art& art);
    const PuppetArt& PuppetOf(const Art& art);

    /// `key` is a hash of all that `draw` depends on. A `tally` counts the call.
    template <class Draw>
    Raster Get(size_t key, const Draw& draw, Tally* tally = nullptr) {
        if (tally) ++tally->asked;
        if (const Raster* known = rasters_.object(key)) return *known;
        if (tally) ++tally->drawn;
        return Keep(key, draw());
    }

    bool Has(size_t key) const { return rasters_.contains(key); }

    /// Makes sure that there is room for what a view of this size needs.
    void Reserve(QSize view);
    qsizetype RasterBytes() const { return rasters_.totalCost(); }
    qsizetype PictureBytes() const { return pictures_.totalCost(); }

    /// Of the figures' poses, in all caches of the process; for measuring.
    static Tally& Poses();

private:
    Raster Keep(size_t key, const Raster& raster);

    QCache<size_t, SourcePicture> pictures_;
    QCache<size_t, PuppetArt> puppets_;
    QCache<size_t, Raster> rasters_;
};

}  // namespace vesk::shell
