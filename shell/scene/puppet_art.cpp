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

/// A device that takes down what is painted on it as shapes, and paints nothing. A layer's drawing has neither
/// clips nor pictures nor text.
class ShapeRecorder final : public QPaintDevice, QPaintEngine {
public:
    using Shape = PuppetArt::Shape;

    ShapeRecorder() : QPaintEngine(AllFeatures) {}

    std::vector<Shape> Take() { return std::move(shapes_); }

    QPaintEngine* paintEngine() const override { return const_cast<ShapeRecorder*>(this); }

private:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return kDotsPerInch;
            case PdmDepth:
                return kDepth;
            case PdmDevicePixelRatio:
            case PdmDevicePixelRatioScaled:
                return QPaintDevice::metric(metric);
            default:
                // A layer is drawn into the unit square.
                return 1;
        }
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyOpacity) opacity_ = state.opacity();
    }

    void drawPath(const QPainterPath& path) override { Paint(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Paint(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void Paint(const QPainterPath& path, bool filled) {
        if (filled && brush_.style() != Qt::NoBrush) shapes_.push_back({path, brush_, transform_, opacity_, {}});
        if (pen_.style() != Qt::NoPen && pen_.brush().style() != Qt::NoBrush)
            shapes_.push_back({path, Qt::NoBrush, transform_, opacity_, pen_});
    }

    static constexpr int kDotsPerInch = 96;
    static constexpr int kDepth = 32;

    std::vector<Shape> shapes_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    qreal opacity_ = 1;
};

std::vector<PuppetArt::Shape> Record(QSvgRenderer& svg) {
    ShapeRecorder recorder;
    QPainter painter(&recorder);
    svg.render(&painter, kViewBox);
    painter.end();
    return recorder.Take();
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
            const QTransform place = to_pixels(part) * to_image;
            for (const Shape& shape : layers_[part.layer].shapes) {
                painter.setTransform(shape.transform * place);
                painter.setOpacity(shape.opacity);
                // The painter keeps a converted copy with each path that it is given, made when the path is first
                // painted, for as long as the path lives. A path of the moment, not the puppet's own, keeps the
                // puppet as small as its recording, and it also keeps the crew's threads apart: they draw poses of
                // one puppet at once, and two painters given the same path would both make its copy. A plain copy
                // shares the puppet's path; setting its first point where it lies makes it this drawing's own.
                QPainterPath outline = shape.outline;
                if (!outline.isEmpty()) outline.setElementPositionAt(0, outline.elementAt(0).x, outline.elementAt(0).y);
                if (shape.pen) {
                    painter.strokePath(outline, *shape.pen);
                } else {
                    painter.fillPath(outline, shape.brush);
                }
            }
        }
    });
}

}  // namespace vesk::shell
