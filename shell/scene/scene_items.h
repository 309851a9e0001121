#pragma once

#include <QJSValue>
#include <QQuickItem>

#include "engine/drawing/label_layout.h"
#include "engine/drawing/raw_image.h"
#include "shell/scene/art_cache.h"

namespace vesk::shell {

/// An item that shows what a camera sees, anew in every frame in which that has changed.
class SceneItem : public QQuickItem {
    Q_OBJECT

protected:
    explicit SceneItem(QQuickItem* parent);

    virtual const Camera* ShownCamera() const = 0;
    SceneFrame Capture(const Camera& camera, QSizeF size);

    bool round_ = false;
    /// Set for a view whose labels give way to each other and to the controls over it.
    std::unique_ptr<LabelLayout> labels_;

private:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    qreal PixelRatio() const;

    Owner listener_;
    std::shared_ptr<ArtCache> cache_;
    SceneFrame frame_;
};

/// The active camera, under all views. It also takes the cameras' captures.
class SceneView final : public SceneItem {
    Q_OBJECT

public:
    SceneView();

private:
    const Camera* ShownCamera() const override { return Camera::Active(); }
    std::string EncodeJpeg(const Camera& camera);
};

/// Shows the camera that a view model gives it.
class CameraItem : public SceneItem {
    Q_OBJECT
    Q_PROPERTY(QJSValue camera READ ScriptCamera WRITE SetCamera)
    Q_PROPERTY(bool round MEMBER round_)

public:
    explicit CameraItem(QQuickItem* parent = nullptr) : SceneItem(parent) {}

private:
    QJSValue ScriptCamera() const { return script_camera_; }
    void SetCamera(const QJSValue& camera);
    const Camera* ShownCamera() const override { return camera_; }

    QJSValue script_camera_;
    Handle<Camera> camera_;
};

/// Shows the model of a name, through a `RawImage` of its own.
class PreviewItem : public SceneItem {
    Q_OBJECT
    Q_PROPERTY(QString model READ Model WRITE SetModel)

public:
    explicit PreviewItem(QQuickItem* parent = nullptr);
    ~PreviewItem() override;

private:
    QString Model() const;
    void SetModel(const QString& name);
    const Camera* ShownCamera() const override { return image_ ? image_->Texture.Get() : nullptr; }
    void componentComplete() override;
    void FollowVisibility();

    Handle<RawImage> image_;
};

}  // namespace vesk::shell
