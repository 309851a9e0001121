#pragma once

#include "engine/binding/property.h"
#include "engine/scene/scene_object.h"

namespace vesk {

/// What steers a flat figure over a flat map.
class NavigationAgent2D : public Component {
public:
    virtual Vec2 MovingDirection() const = 0;
};

/// The animator of one of a flat figure's directions.
struct DirectionAnimator final : Component {
    Property<bool> walking{this, "walking"};
};

/// Tells the animator of the direction on show whether the agent of its object is under way.
class CharacterDirection final : public Component {
public:
    Handle<SceneObject> activeDirection;
    Handle<SceneObject> lastDirection;
    bool isMoveing = false;

private:
    static constexpr float kLeastSquaredMotion = 1e-10f;

    void OnCreated() override {
        lastDirection = activeDirection;
        agent_ = Object().Get<NavigationAgent2D>();
    }

    void OnLateUpdate() override {
        const Vec2 direction = agent_->MovingDirection();
        isMoveing = glm::dot(direction, direction) >= kLeastSquaredMotion;
        if (auto* animator = activeDirection->Get<DirectionAnimator>()) animator->walking = isMoveing;
    }

    Handle<NavigationAgent2D> agent_;
};

}  // namespace vesk
