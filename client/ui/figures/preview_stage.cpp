/*
 * Keeps one slot per `RawImageBinder` on a shared stage and loads models into them. `AddModel`
 * starts a routine that finds or adds the loader's slot, waits for its load and then lays the
 * slots out in a row. A slot gets its object and camera from `BuildSlot`, and loads on the same
 * slot take turns.
 */
#include "client/ui/figures/preview_stage.h"

#include "engine/assets/assets.h"
#include "engine/binding/object_list.h"
#include "engine/binding/sources.h"

namespace vesk {
namespace {

constexpr float kSlotSpacing = 10;
constexpr Vec3 kOutOfSight{10000};

void BuildSlot(SceneObject& object) {
    ModelItemViewModel& slot = *DataContext::SourceOf<ModelItemViewModel>(object);
    object.Layer = Layers::kRawImage;
    slot.Transform = object;
    slot.Camera = AddPreviewCamera(object.AddChild("Camera"));
    slot.Camera->Subject = slot.Transform;
}

}  // namespace

Routine ModelItemViewModel::Load(MetaRow<ModelObject> meta) {
    while (!free_) co_await EndOfFrame();
    // Checked after the wait, because the load before this one may have brought the same model.
    if (model_ && Meta->Name == meta->Name) co_return;
    // The slot is freed however the load ends, also if it is stopped.
    free_ = false;
    // Owns nothing: its deleter only sets the flag back when the routine's frame is destroyed.
    const std::unique_ptr<bool, void (*)(bool*)> turn(&free_, [](bool* is_free) { *is_free = true; });

    if (model_) model_->Destroy();
    Meta = meta;
    co_await EndOfFrame();
    // `BuildSlot` sets `Transform`; if it is still absent after that frame, there is nowhere to
    // put a model.
    if (!Transform) co_return;
    // Off while the model loads out of sight; a failed load leaves it off.
    Camera->Object().SetActive(false);
    const AssetOperation load = Assets::Instantiate(meta->ModelPrefab, {.parent = Transform, .position = kOutOfSight});
    if (!co_await load || !load.Instance()) co_return;

    model_ = load.Instance();
    if (RawModelLoader) model_->LocalPosition = RawModelLoader->ModelPosition;
    Camera->Object().SetActive(true);
    const CharacterModelBox* box = model_->Get<CharacterModelBox>();
    if (box && box->Model) box->Model->FaceViewer(*meta);
}

void 视图_3D模型::AddModel(RawImageBinder& loader, MetaRow<ModelObject> meta) {
    if (Instance && meta) Instance->StartRoutine(Instance->Show(loader, std::move(meta)));
}

void 视图_3D模型::ReleaseModel(const RawImageBinder& loader) {
    if (const auto slot = Instance ? Instance->SlotOf(loader) : nullptr) Instance->ViewModelList.Remove(*slot);
}

void 视图_3D模型::OnCreated() {
    Singleton::OnCreated();
    Object().Add<ObjectList>(ViewModelList, BuildSlot);
}

void 视图_3D模型::OnFirstActivated() {
    Sources::Add(ClassName(), *this);
}

std::shared_ptr<ModelItemViewModel> 视图_3D模型::SlotOf(const RawImageBinder& loader) const {
    return ViewModelList.Find([&](const ModelItemViewModel& slot) { return slot.RawModelLoader == &loader; });
}

Routine 视图_3D模型::Show(RawImageBinder& loader, MetaRow<ModelObject> meta) {
    // A request made before the data is ready is dropped, not queued.
    if (!patch_ready_()) co_return;
    // The shared pointer keeps the slot alive across the wait, even if `ReleaseModel` removes it
    // from the list meanwhile.
    std::shared_ptr<ModelItemViewModel> slot = SlotOf(loader);
    if (!slot) slot = ViewModelList.Emplace(loader, meta);
    co_await slot->Load(meta);

    float x = 0;
    for (const auto& each : ViewModelList) {
        if (each->Transform) each->Transform->LocalPosition = {x, 0, 0};
        // Three slots stand at 0, 10 and 20; one without an object still takes up its place.
        x += kSlotSpacing;
    }
}

}  // namespace vesk
