#pragma once

#include "client/world/avatars/mmo_item_view_model.h"
#include "client/world/avatars/movers.h"
#include "engine/assets/operation.h"
#include "engine/motion/tween.h"

namespace vesk {

/// What the bodies on the map have in common: a model in a box, and a mover.
class WalkerBinder : public Component {
public:
    Handle<CharacterModelBox> ModelBox;
    Handle<vesk::MmoPath> MmoPath;

    /// In place of the model that it has or is loading. An unknown name changes nothing.
    void LoadModel(const std::string& name);
    /// The scene's origin is ignored.
    void SetDestination(Vec3 position);

protected:
    /// Logs an error unless both are on its object.
    bool FindParts();
    virtual std::string KeyOf(const ModelObject& meta) const { return meta.ModelPrefab; }
    virtual void OnModelLoaded() {}

private:
    Routine TakeModel(AssetOperation load, MetaRow<ModelObject> meta);

    AssetOperation model_load_;
};

/// An avatar's body: it does what the view model above it says.
class MmoItemBinder final : public WalkerBinder {
public:
    /// The template of an avatar.
    static void Build(SceneObject& object);

    Handle<MmoItemViewModel> ViewModel;
    /// The speech bubble.
    Handle<TextLabel> MessageText;

    void Say(const std::string& message);
    /// Switches the figure, and not its name.
    void Visible(bool visible);
    /// With all who follow it.
    void TeleportToPosition(Vec3 position);
    /// None stops following.
    void StartFollowUp(const std::shared_ptr<const MmoItemViewModelFollower>& follower);

private:
    void OnFirstActivated() override;
    std::string KeyOf(const ModelObject& meta) const override;
    void OnModelLoaded() override { ShowOrHide(); }
    void AddTapTarget();
    void ShowOrHide();
    Routine Follow(MmoItemViewModelFollower follower);

    Tween message_fade_;
    RoutineHandle follow_start_;
    bool visible_ = true;
};

}  // namespace vesk
