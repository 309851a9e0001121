/*
 * Shows a named model through a camera in a raw image. A bound name reaches `SetModelName`, which
 * takes the old model down and starts a load. `new_name_` is what is wanted and `loaded_name_`
 * what is on show, set only once a load succeeds. Enabling the component compares the two and
 * tries again if they differ.
 */
#include "client/ui/figures/raw_image_binder.h"

#include "client/ui/figures/model_templates.h"
#include "engine/assets/assets.h"
#include "engine/binding/data_context.h"
#include "engine/drawing/raw_image.h"

namespace vesk {
namespace {

// With the model at its standard y of -3.5, this leaves 0.6 units of view below its feet.
constexpr float kPreviewHalfHeight = 4.1f;

/// Some screens name a model by its asset key instead.
MetaRow<ModelObject> ModelNamed(const std::string& name) {
    if (MetaRow<ModelObject> meta = MetaTable<ModelObject>::ByName(name)) return meta;
    return MetaTable<ModelObject>::First([&](const ModelObject& model) { return model.ModelPrefab == name; });
}

}  // namespace

void RawImageBinder::SetModelName(std::string name) {
    new_name_ = std::move(name);
    if (new_name_.empty()) return TakeDown();
    // `loaded_name_` is empty during a load, so asking for the same name again then starts the
    // load over.
    if (new_name_ == loaded_name_) return;
    TakeDown();
    if (MetaRow<ModelObject> meta = ModelNamed(new_name_)) StartRoutine(Load(std::move(meta)));
}

void RawImageBinder::OnEnabled() {
    if (new_name_ != loaded_name_) SetModelName(new_name_);
}

void RawImageBinder::OnFirstActivated() {
    RenderCamera->TextureSize = glm::trunc(TextureSize);
    RawImage* image = Object().Get<RawImage>();
    if (!image) return LogError("Require RawImage Component");
    image->Texture = RenderCamera;
    BindPath(*this, path, [this](const BoundValue& name) { SetModelName(BoundText(name)); });
}

void RawImageBinder::TakeDown() {
    // A load still under way has to stop first, or it could set `loaded_name_` after it is
    // cleared.
    StopAllRoutines();
    load_.Release();
    loaded_name_.clear();
}

Routine RawImageBinder::Load(MetaRow<ModelObject> meta) {
    // It is put in place before anything can see it.
    const auto prepare = [position = ModelPosition](SceneObject& object) {
        object.LocalPosition = position;
        Layers::SetRecursively(object, Layers::kRawImage);
    };
    load_ = Assets::Instantiate(ModelKeyOrDefault(*meta), {.parent = &RenderCamera->Object(), .prepare = prepare});
    if (!co_await load_) co_return;
    if (CharacterModel* model = load_.Instance()->Get<CharacterModel>()) model->FaceViewer(*meta);
    // This is the requested row's name even when the default model stands in for an unknown key.
    loaded_name_ = meta->Name;
}

Camera& AddPreviewCamera(SceneObject& stage) {
    Camera& camera = stage.Add<Camera>(CameraUse::Image);
    camera.OrthographicSize = kPreviewHalfHeight;
    camera.CullingMask = Layers::Mask(Layers::kRawImage);
    camera.Subject = Handle(stage);
    return camera;
}

}  // namespace vesk
