/*
 * Moves avatars along their paths and matches the figure's turn and animation to each step.
 * `MmoPath` takes a destination and clears it on arrival or stop, and `MmoDestinationSetter`
 * drives the same path for a follower, aiming it anew as the leader moves.
 */
#include "client/world/avatars/movers.h"

#include "client/world/hero/hero_manager.h"
#include "client/world/map/vector_converter.h"

namespace vesk {
namespace {

/// A follower this near to its leader stands still.
constexpr float kHaltDistance = 1;

}  // namespace

// The arguments are swapped, so 0 lies along y and 90 along x. (-1, 0) gives -90 + 360 = 270, and
// `fmod` brings the 360 of (0, 1) back to 0.
float MmoPath::FindDegree(float x, float y) {
    return std::fmod(glm::degrees(std::atan2(x, y)) + 360, 360.0f);
}

void MmoPath::SetDestination(Vec3 target) {
    Destination = target;
    IsStopped = false;
    CanMove = true;
    LogDebug("teleportPosition={0},target={1}", Describe(Object().Position()), Describe(target));
    SearchPath();
}

void MmoPath::StopMove() {
    CanSearch = CanMove = false;
    IsStopped = true;
    Destination.reset();
    IsWalking = false;
    if (CharacterModel* model = Model(); model && model->IsWalking) model->SwitchIdle();
}

void MmoPath::OnMoved(Vec3 step) {
    CharacterModel* model = Model();
    if (!model) return;
    IsWalking = step != Vec3(0);
    if (IsWalking) model->SetAngle(FindDegree(step.x, step.z), true);
    if (IsWalking != model->IsWalking) IsWalking ? model->SwitchWalk() : model->SwitchIdle();
}

void MmoPath::OnTargetReached() {
    if (OnTargetReachedAction) OnTargetReachedAction();
    StopMove();
    // Comes after `StopMove`, which would wipe a destination set by the manager.
    if (IsHero && HeroManager::Instance) HeroManager::Instance->OnHeroReachedTarget();
}

void MmoDestinationSetter::Follow(SceneObject& leader, int32_t order) {
    target = leader;
    StartMoveDistance = static_cast<float>(order) + 1;
}

void MmoDestinationSetter::OnEnabled() {
    path_ = Object().Get<MmoPath>();
    if (path_) {
        before_search_.Watch(path_->BeforeSearch);
    } else {
        before_search_.Unwatch();
    }
}

void MmoDestinationSetter::OnUpdate() {
    if (!target || !path_) return;
    const Vec3 apart = Object().LocalPosition - target->LocalPosition;
    const float distance = glm::length(apart);
    // The third in line has a `StartMoveDistance` of 4 and aims 4 - 2 = 2 away from the leader, on
    // its own side. Between `kHaltDistance` and `StartMoveDistance` neither branch runs, so it
    // goes on as it was and doesn't flicker between walking and standing.
    if (distance > StartMoveDistance) {
        path_->IsStopped = false;
        path_->CanSearch = path_->CanMove = true;
        path_->Destination = target->Position() + apart / distance * (StartMoveDistance - TestB);
    } else if (distance < kHaltDistance && !path_->IsStopped) {
        path_->StopMove();
    }
}

}  // namespace vesk
