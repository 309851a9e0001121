#pragma once

#include "client/ui/figures/character_model.h"
#include "engine/paths/path_agent.h"
#include "engine/scene/listeners.h"

namespace vesk {

/// Walks an avatar, and turns and animates its figure to match.
class MmoPath final : public PathAgent {
public:
    static constexpr float kWalkingSpeed = 11;

    MmoPath() { Speed = kWalkingSpeed; }

    std::function<void()> OnTargetReachedAction;
    bool IsHero = false;
    bool IsWalking = false;

    /// The yaw of a direction on the ground, from 0 up to 360.
    static float FindDegree(float x, float y);

    void SetDestination(Vec3 target);
    void StopMove();

private:
    void OnCreated() override { model_box_ = Object().Get<CharacterModelBox>(); }
    void OnMoved(Vec3 step) override;
    void OnTargetReached() override;
    CharacterModel* Model() const { return model_box_ ? model_box_->Model.Get() : nullptr; }

    Handle<CharacterModelBox> model_box_;
};

/// Keeps a follower at its distance behind its leader.
class MmoDestinationSetter final : public Component {
public:
    /// The leader's object, a sibling of its own.
    Handle<SceneObject> target;
    /// It sets off when it is farther away than this,
    float StartMoveDistance = 5;
    /// and then aims at a point so much nearer.
    float TestB = 2;

    /// `order` is its place in the line, from 1.
    void Follow(SceneObject& leader, int32_t order);

private:
    void OnEnabled() override;
    void OnUpdate() override;

    Handle<MmoPath> path_;
    SignalHandler<> before_search_{this, &MmoDestinationSetter::OnUpdate};
};

}  // namespace vesk
