#pragma once

#include "client/ui/figures/raw_image_binder.h"
#include "engine/binding/list.h"

namespace vesk {

/// One slot of the preview stage.
struct ModelItemViewModel : Bindable {
    ModelItemViewModel(RawImageBinder& loader, MetaRow<ModelObject> meta)
        : RawModelLoader(loader), Meta(std::move(meta)) {}

    Handle<RawImageBinder> RawModelLoader;
    MetaRow<ModelObject> Meta;
    Handle<vesk::Camera> Camera;
    Handle<SceneObject> Transform;

    /// Waits for the load before it to end.
    Routine Load(MetaRow<ModelObject> meta);

private:
    Handle<SceneObject> model_;
    bool free_ = true;
};

/// The shared preview stage: a row of slots, each with a model and a camera.
class 视图_3D模型 final : public Singleton<视图_3D模型> {
public:
    /// `patch_ready` tells whether the static data and the assets have been loaded.
    explicit 视图_3D模型(std::function<bool()> patch_ready) : patch_ready_(std::move(patch_ready)) {}

    ObservableList<ModelItemViewModel> ViewModelList{this, "ViewModelList"};

    /// Adds the loader's slot, or changes its model.
    static void AddModel(RawImageBinder& loader, MetaRow<ModelObject> meta);
    static void ReleaseModel(const RawImageBinder& loader);

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    std::shared_ptr<ModelItemViewModel> SlotOf(const RawImageBinder& loader) const;
    Routine Show(RawImageBinder& loader, MetaRow<ModelObject> meta);

    std::function<bool()> patch_ready_;
};

}  // namespace vesk
