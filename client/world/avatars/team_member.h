#pragma once

#include "client/world/avatars/mmo_item_binder.h"

namespace vesk {

class TeamItemBinder;

/// A member of a team who walks behind its leader without being an avatar of the map.
class TeamMemberViewModel final : public Bindable {
public:
    TeamMemberViewModel(ObjectId id, MmoItemViewModel& leader, int32_t order, std::string model_name, std::string name,
                        std::string title);

    const ObjectId Id;
    Handle<MmoItemViewModel> LeaderVm;
    /// Its place in the line, from 1.
    int32_t Order;
    Handle<TeamItemBinder> MyBinder;

    Property<std::string> MmoName{this, "MmoName"};
    Property<std::string> MmoTitle{this, "MmoTitle"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<Vec3> TeleportPosition{this, "TeleportPosition", Vec3(0)};
    Property<Vec3> Destination{this, "Destination", Vec3(0)};
    Property<bool> ShowTitle{this, "ShowTitle", true};
    Property<bool> ShowName{this, "ShowName", true};
    Property<bool> HideAll{this, "HideAll"};
    Command OnReachedTargetCommand{this, "OnReachedTargetCommand"};

    bool IsBinderReady() const;
    /// It does nothing unless both it and its leader have a body.
    void StartFollowUp();
    void Hide();
    void Show();

private:
    void SetHidden(bool hidden);
};

/// The body of the team member above it.
class TeamItemBinder final : public WalkerBinder {
public:
    /// The template of a team member.
    static void Build(SceneObject& object);

    void TeleportToPosition(Vec3 position);

private:
    void OnFirstActivated() override;
};

}  // namespace vesk
