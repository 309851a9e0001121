/*
 * Holds the state of a team follower and ties it to a body in the scene. On first activation the
 * binder finds the view model above it, registers itself as MyBinder and binds the model name and
 * the teleport position, so that later changes to them reach the body. Until then a request to
 * follow does nothing, and hiding only sets the flag.
 */
#include "client/world/avatars/team_member.h"

#include "engine/binding/data_context.h"

namespace vesk {

TeamMemberViewModel::TeamMemberViewModel(ObjectId id, MmoItemViewModel& leader, int32_t order, std::string model_name,
                                         std::string name, std::string title)
    : Id(id), LeaderVm(leader), Order(order) {
    ModelName = std::move(model_name);
    MmoName = std::move(name);
    MmoTitle = std::move(title);
}

bool TeamMemberViewModel::IsBinderReady() const {
    return MyBinder != nullptr;
}

void TeamMemberViewModel::StartFollowUp() {
    if (!MyBinder || !LeaderVm || !LeaderVm->MyBinder) return;
    SceneObject& leader = LeaderVm->MyBinder->Object();
    // The binding made in OnFirstActivated turns this into a teleport to the leader's place, from
    // where the body then follows.
    TeleportPosition.SetAndNotify(leader.Position());
    MyBinder->Object().GetOrAdd<MmoDestinationSetter>().Follow(leader, Order);
}

void TeamMemberViewModel::Hide() {
    LogDebug("hide {0}", MmoName);
    SetHidden(true);
}

void TeamMemberViewModel::Show() {
    LogDebug("show {0}", MmoName);
    SetHidden(false);
}

void TeamMemberViewModel::SetHidden(bool hidden) {
    HideAll = hidden;
    if (MyBinder) MyBinder->Object().SetActive(!hidden);
}

void TeamItemBinder::Build(SceneObject& object) {
    object.Add<CharacterModelBox>();
    // Qualified, because inside the binder the bare name means its member.
    object.Add<vesk::MmoPath>();
    object.Add<TeamItemBinder>();
}

void TeamItemBinder::TeleportToPosition(Vec3 position) {
    if (MmoPath) MmoPath->Teleport(position);
}

void TeamItemBinder::OnFirstActivated() {
    auto* member = DataContext::SourceOf<TeamMemberViewModel>(Object());
    if (!FindParts() || !member) return;
    member->MyBinder = this;
    member->ModelName.Bind(this, [this](const std::string& name) { LoadModel(name); });
    member->TeleportPosition.Bind(this, [this](Vec3 position) { TeleportToPosition(position); });
}

}  // namespace vesk
