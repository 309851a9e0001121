#pragma once

#include "client/ui/figures/character_model.h"
#include "engine/assets/operation.h"
#include "engine/drawing/camera.h"

namespace vesk {

/// Shows the model of a bound name in the `RawImage` of its object. A layout's `ModelPreview` gets one by itself.
class RawImageBinder final : public Component {
public:
    std::string path = "ModelName";
    Handle<Camera> RenderCamera;
    Vec2 TextureSize{384, 512};
    /// In the camera's space. This leaves room for the shadow below the feet.
    Vec3 ModelPosition{0, -3.5f, 10};

    /// An empty name shows nothing.
    void SetModelName(std::string name);

private:
    void OnEnabled() override;
    void OnFirstActivated() override;
    void TakeDown();
    Routine Load(MetaRow<ModelObject> meta);

    std::string loaded_name_;
    std::string new_name_;
    AssetOperation load_;
};

/// A level camera that sees the figure below `stage`, plumes and all, and nothing else.
Camera& AddPreviewCamera(SceneObject& stage);

}  // namespace vesk
