#include "shell/scene/puppet_art.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace vesk::shell {
namespace {

constexpr qreal kArtUnitsPerSceneUnit = 41;
constexpr QRectF kViewBox(0, 0, 1, 1);

enum PlaceField { kLayer, kX, kY, kAngle, kScale };

}  // namespace

PuppetArt::PuppetArt(const QByteArray& packed) {
    const QJsonDocument puppet = QJsonDocument::fromJson(packed);
    for (const QJsonValue layer : puppet["layers"].toArray()) {
        auto svg = std::make_unique<QSvgRenderer>(R"(<svg viewBox="0 0 1 1"><g id="layer">)" +
                                                  layer["svg"].toString().toUtf8() + "</g></svg>");
        const QRectF bounds = svg->boundsOnElement("layer");
        layers_.push_back({std::move(svg), bounds, layer["held"].toBool()});
    }

    const QJsonObject clips = puppet["clips"].toObject();
    for (const QString& name : clips.keys()) {
        const QJsonArray frames = clips[name].toArray();
        if (frames.empty()) continue;
        clips_[name.toStdString()] = {static_cast<int>(poses_.size()), static_cast<int>(frames.size())};
        for (const QJsonValue frame : frames) {
            std::vector<PlacedLayer>& pose = poses_.emplace_back();
            for (const QJsonValue placed : frame.toArray()) {
                QTransform place;
                place.scale(puppet["build"][0].toDouble(1), puppet["build"][1].toDouble(1));
                place.translate(placed[kX].toDouble(), placed[kY].toDouble());
                place.rotate(placed[kAngle].toDouble());
                place.scale(placed[kScale].toDouble(), placed[kScale].toDouble());
                const auto layer = static_cast<size_t>(placed[kLayer].toInteger());
                if (layer < layers_.size()) pose.push_back({layer, place});
            }
        }
    }
}

PuppetArt::~PuppetArt() = default;

PuppetArt::Poses PuppetArt::PosesOf(const std::string& clip) const {
    const auto found = clips_.find(clip);
    return found == clips_.end() ? Poses() : found->second;
}

Raster PuppetArt::Draw(int pose, qreal pixels_per_unit, bool armed) const {
    const qreal scale = pixels_per_unit / kArtUnitsPerSceneUnit;
    const QTransform to_pixels = QTransform::fromScale(scale, scale);
    const std::vector<PlacedLayer>& placed = poses_.at(static_cast<size_t>(pose));
    QRectF bounds;
    for (const auto& [layer, place] : placed) bounds |= (place * to_pixels).mapRect(layers_[layer].bounds);

    return Rasterise(bounds, [&](QPainter& painter) {
        const QTransform to_image = to_pixels * painter.transform();
        for (const auto& [layer, place] : placed) {
            if (layers_[layer].held && !armed) continue;
            painter.setTransform(place * to_image);
            layers_[layer].svg->render(&painter, kViewBox);
        }
    });
}

}  // namespace vesk::shell
