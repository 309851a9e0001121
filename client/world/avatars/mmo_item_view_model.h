#pragma once

#include "engine/binding/command.h"
#include "engine/binding/property.h"
#include "engine/core/geometry.h"
#include "shared/meta/rows/world.h"
#include "shared/model/avatars.h"

namespace vesk {

class MmoItemBinder;
class MmoItemViewModel;

/// Whom an avatar follows, and its place in the line, from 1.
struct MmoItemViewModelFollower {
    Handle<MmoItemViewModel> ViewModel;
    uint8_t Order = 1;
};

/// One avatar of the map: the hero, another player, an NPC, a monster or a pet.
class MmoItemViewModel final : public Bindable {
public:
    explicit MmoItemViewModel(ObjectId id) : Id(id) {}
    /// An NPC of the static tables, which the server does not know as a unit.
    MmoItemViewModel(int32_t npc_id, int32_t model_type_id);

    /// The colour of a player's name, on the map and in battle.
    static Color ColorOfStage(uint8_t stage);

    const ObjectId Id;
    int32_t NpcId = 0;
    MetaRow<vesk::NpcObject> NpcObject;
    MetaRow<ModelObject> Meta;
    MmoTypeCode MmoType{};
    MetaRow<MapObject> Map;
    ObjectId TeamId;
    /// Set through `StartFollowUp` and `DisableFollowUp`, which keep the leader's `Followers` too.
    Handle<MmoItemViewModel> Leader;
    /// Its body in the scene, once that has bound itself.
    Handle<MmoItemBinder> MyBinder;

    Property<std::string> MmoName{this, "MmoName"};
    Property<std::string> MmoTitle{this, "MmoTitle"};
    Property<std::string> ModelName{this, "ModelName"};
    Property<Color> NameColor{this, "NameColor"};
    Property<Color> TitleColor{this, "TitleColor"};
    Property<std::string> Sprite{this, "Sprite"};  ///< the portrait's name
    Property<uint8_t> Star{this, "Star"};
    Property<uint8_t> Stage{this, "Stage"};
    Property<std::shared_ptr<const MmoItemViewModelFollower>> FollowUpTarget{this, "FollowUpTarget"};
    Property<Vec3> TeleportPosition{this, "TeleportPosition", Vec3(0)};
    Property<Vec3> Destination{this, "Destination", Vec3(0)};
    Property<bool> ShowTitle{this, "ShowTitle"};
    Property<bool> ShowName{this, "ShowName"};
    Property<bool> IsLeader{this, "IsLeader"};
    Property<bool> IsInBattle{this, "IsInBattle"};
    Property<bool> HideAll{this, "HideAll"};
    Command OnReachedTargetCommand{this, "OnReachedTargetCommand"};

    /// Changes nothing if the record's model is unknown.
    void Update(const MmoClientItem& item, MetaRow<MapObject> map, Vec3 position, ObjectId team_id);
    void SetTitle(const std::string& title);

    // These two are orders, and count even when they are repeated.
    void TeleportTo(Vec3 position) { TeleportPosition.SetAndNotify(position); }
    /// The scene's origin stands for no destination.
    void WalkTo(Vec3 position);

    void StartFollowUp(MmoItemViewModel& leader, uint8_t order);
    void DisableFollowUp();
    /// Those whose `Leader` it is, in the order in which they fell in. One that has gone reads as absent.
    const std::vector<Handle<MmoItemViewModel>>& Followers() const { return followers_; }
    void StopMove();
    void Hide() { HideAll = true; }
    void Show() { HideAll = false; }

private:
    void ChooseColors();
    void LeaveLeader();

    std::vector<Handle<MmoItemViewModel>> followers_;
};

}  // namespace vesk
