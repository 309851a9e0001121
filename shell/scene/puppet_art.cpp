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

QPicture Record(QSvgRenderer& svg) {
    QPicture strokes;
    QPainter painter(&strokes);
    svg.render(&painter, kViewBox);
    painter.end();
    return strokes;
}

}  // namespace

PuppetArt::PuppetArt(const QByteArray& packed) {
    const QJsonDocument puppet = QJsonDocument::fromJson(packed);
    for (const QJsonValue layer : puppet["layers"].toArray()) {
        QSvgRenderer svg(R"(<svg viewBox="0 0 1 1"><g id="layer">)" + layer["svg"].toString().toUtf8() + "</g></svg>");
        layers_.push_back({Record(svg), svg.boundsOnElement("layer"), layer["held"].toBool()});
    }
    build_.scale(puppet["build"][0].toDouble(1), puppet["build"][1].toDouble(1));

    const QJsonObject clips = puppet["clips"].toObject();
    for (const QString& name : clips.keys()) {
        const QJsonArray frames = clips[name].toArray();
        if (frames.empty()) continue;
        clips_[name.toStdString()] = {static_cast<int>(poses_.size()), static_cast<int>(frames.size())};
        for (const QJsonValue frame : frames) {
            std::vector<PlacedLayer>& pose = poses_.emplace_back();
            for (const QJsonValue placed : frame.toArray()) {
                const auto field = [&](PlaceField name) { return static_cast<float>(placed[name].toDouble()); };
                const auto layer = static_cast<uint32_t>(placed[kLayer].toInteger());
                if (layer < layers_.size()) pose.push_back({layer, field(kX), field(kY), field(kAngle), field(kScale)});
            }
        }
    }
}

PuppetArt::Poses PuppetArt::PosesOf(const std::string& clip) const {
    const auto found = clips_.find(clip);
    return found == clips_.end() ? Poses() : found->second;
}

Raster PuppetArt::Draw(int pose, qreal pixels_per_unit, bool armed) const {
    const qreal scale = pixels_per_unit / kArtUnitsPerSceneUnit;
    const auto to_pixels = [&](const PlacedLayer& part) {
        return QTransform().translate(part.x, part.y).rotate(part.angle).scale(part.scale, part.scale) * build_ *
               QTransform::fromScale(scale, scale);
    };
    const std::vector<PlacedLayer>& parts = poses_.at(static_cast<size_t>(pose));
    QRectF bounds;
    for (const PlacedLayer& part : parts) bounds |= to_pixels(part).mapRect(layers_[part.layer].bounds);

    return Rasterise(bounds, [&](QPainter& painter) {
        const QTransform to_image = painter.transform();
        for (const PlacedLayer& part : parts) {
            if (layers_[part.layer].held && !armed) continue;
            painter.setTransform(to_pixels(part) * to_image);
            painter.drawPicture(0, 0, layers_[part.layer].strokes);
        }
    });
}

}  // namespace vesk::shell
