/*
 * Shows what cameras see as items of the Qt Quick scene. On the Animate phase a visible item asks
 * to be polished; the polish composes its camera's frame through the shared cache, and asks for a
 * repaint only if the frame differs from the last one. The paint step then hands the frame to a
 * node that draws with the software renderer's painter, or to a texture under another renderer.
 * The item types differ in where `ShownCamera` finds the camera.
 */
#include "shell/scene/scene_items.h"

#include <QBuffer>
#include <QPainter>
#include <QSGImageNode>
#include <QSGRenderNode>

#include "engine/binding/data_context.h"
#include "engine/core/frame.h"
#include "shell/bridge/bridge.h"
#include "shell/cover.h"
#include "shell/scene/composer.h"
#include "shell/window.h"

namespace vesk::shell {
namespace {

constexpr int kJpegQuality = 75;
/// A scale this near to 1 is the rounding of the item's size to whole pixels.
constexpr qreal kScaleTolerance = 0.004;

/// All items share one cache, which goes with the last of them.
std::shared_ptr<ArtCache> SharedCache() {
    static std::weak_ptr<ArtCache> shared;
    std::shared_ptr<ArtCache> cache = shared.lock();
    // Assigned from right to left, so `cache` owns the new object before the weak pointer refers
    // to it.
    if (!cache) shared = cache = std::make_shared<ArtCache>();
    return cache;
}

/// Paints a frame straight into the software renderer's window, with no picture in between.
class FrameNode final : public QSGRenderNode {
public:
    explicit FrameNode(QQuickWindow& window) : window_(window) {}

    void Show(SceneFrame frame, const QRectF& bounds) {
        frame_ = std::move(frame);
        bounds_ = bounds;
        markDirty(DirtyMaterial);
    }

private:
    QRectF rect() const override { return bounds_; }
    RenderingFlags flags() const override { return BoundedRectRendering; }

    void render(const RenderState* state) override {
        auto& painter = *static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
        // A clip region is read through the painter's current transform, and this one is in window
        // coordinates, so the reset has to come first.
        painter.resetTransform();
        painter.setClipRegion(*state->clipRegion());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(inheritedOpacity());

        const qreal density = painter.device()->devicePixelRatio();
        // The place in device pixels: at density 1.5, an item 100 wide at x 10.3 starts at 15.45,
        // rounded to 15 below, and is 150 wide, as is its frame, so the scale is 1.
        const QRectF place = (matrix()->toTransform() * QTransform::fromScale(density, density)).mapRect(bounds_);
        QTransform to_device = QTransform::fromTranslate(std::round(place.x()), std::round(place.y()));
        // Only while its panel grows or shrinks is the frame anything but copied pixel for pixel.
        if (const qreal scale = place.width() / frame_.size.width(); std::abs(scale - 1) > kScaleTolerance) {
            to_device.scale(scale, scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        // `mapRect` gives a positive width even for a mirrored item, so the flip is put back here:
        // in a frame 200 wide, x lands on 200 - x.
        if (matrix()->toTransform().m11() < 0) to_device.translate(frame_.size.width(), 0).scale(-1, 1);
        // The painter multiplies by the density itself; dividing by it last cancels that, so
        // device pixel 21 at density 2 is passed as 10.5.
        painter.setTransform(to_device * QTransform::fromScale(1 / density, 1 / density));
        frame_.Paint(painter);
    }

    QQuickWindow& window_;
    SceneFrame frame_;
    QRectF bounds_;
};

}  // namespace

SceneItem::SceneItem(QQuickItem* parent) : QQuickItem(parent), cache_(SharedCache()) {
    setFlag(ItemHasContents);
    // Items are polished when the frame is laid out, after everything has moved.
    FramePhases::Animate.Listen(&listener_, [this] {
        if (isVisible()) polish();
    });
}

SceneFrame SceneItem::Capture(const Camera& camera, QSizeF size) {
    return Compose(camera, (size * PixelRatio()).toSize(), PixelRatio(), *cache_);
}

void SceneItem::updatePolish() {
    const Camera* camera = ShownCamera();
    SceneFrame frame;
    if (camera && camera->IsEnabled()) {
        const std::vector<Rect> covers = labels_ ? Cover::Over(*this) : std::vector<Rect>();
        frame = Compose(*camera, (size() * PixelRatio()).toSize(), PixelRatio(), *cache_,
                        labels_ ? std::optional<LabelRoom>({*labels_, covers}) : std::nullopt);
    }
    // Set before the comparison, so that a change of `round_` alone, which a layout writes without
    // a setter, still repaints.
    frame.round = round_;
    if (frame == frame_) return;
    frame_ = std::move(frame);
    update();
}

QSGNode* SceneItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // With no camera, or a disabled one, the frame is empty and the node goes. `FrameNode` thus
    // never divides by a width of zero.
    if (frame_.size.isEmpty()) {
        delete old;
        return nullptr;
    }
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* node = old ? static_cast<FrameNode*>(old) : new FrameNode(*window());
        node->Show(frame_, boundingRect());
        return node;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // Each repaint makes a new texture; unless the node owned them, the replaced ones would leak.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(frame_.ToImage()));
    node->setRect(boundingRect());
    return node;
}

qreal SceneItem::PixelRatio() const {
    const auto* game_window = qobject_cast<Window*>(window());
    return game_window ? game_window->PixelRatio() : 1;
}

SceneView::SceneView() : SceneItem(nullptr) {
    labels_ = std::make_unique<LabelLayout>();
    // The encoder is static and can outlive this view, so it holds a guarded pointer and gives an
    // empty string once the view is gone.
    Camera::JpegEncoder = [self = QPointer(this)](const Camera& camera) {
        return self ? self->EncodeJpeg(camera) : "";
    };
}

std::string SceneView::EncodeJpeg(const Camera& camera) {
    const Vec2 viewport = camera.View().viewport;
    QBuffer bytes;
    Capture(camera, {viewport.x, viewport.y}).ToImage().save(&bytes, "JPEG", kJpegQuality);
    return bytes.data().toStdString();
}

void CameraItem::SetCamera(const QJSValue& camera) {
    script_camera_ = camera;
    // Anything but a camera gives null here, and the next polish then clears the item.
    camera_ = dynamic_cast<Camera*>(Bridge::FromScript(camera));
    polish();
}

PreviewItem::PreviewItem(QQuickItem* parent) : SceneItem(parent) {
    SceneObject::Create("Model preview", [this](SceneObject& object) {
        object.SetActive(false);
        image_ = object.Add<RawImage>();
        object.Add<DataContext>(Share(*image_));
        if (*RawImage::Equip) (*RawImage::Equip)(object);
    }).MakePersistent();
    connect(this, &QQuickItem::visibleChanged, this, &PreviewItem::FollowVisibility);
}

PreviewItem::~PreviewItem() {
    // Base destructors can still change the visibility, when `image_` no longer exists.
    disconnect(this, &QQuickItem::visibleChanged, this, &PreviewItem::FollowVisibility);
    if (image_) image_->Object().Destroy();
}

QString PreviewItem::Model() const {
    return image_ ? QString::fromStdString(image_->ModelName) : QString();
}

void PreviewItem::SetModel(const QString& name) {
    if (image_) image_->ModelName = name.toStdString();
}

void PreviewItem::componentComplete() {
    SceneItem::componentComplete();
    // An item visible from the start signals no change, and its object, created inactive, would
    // stay so.
    FollowVisibility();
}

void PreviewItem::FollowVisibility() {
    if (image_) image_->Object().SetActive(isVisible());
}

}  // namespace vesk::shell
