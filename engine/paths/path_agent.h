#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace vesk {

/// Walks its object over the active path grid at a steady speed, keeping its height.
class PathAgent : public Component {
public:
    float Speed = 3;
    /// The seconds between two searches while it may search.
    float SearchInterval = 0.12f;
    bool CanMove = true;
    bool CanSearch = true;
    bool IsStopped = false;
    /// Absent once it has arrived or teleported.
    std::optional<Vec3> Destination;
    /// Raised before each periodic search, while the destination can still be changed.
    Signal<> BeforeSearch;

    /// Finds the way to the destination now.
    void SearchPath();
    /// Jumps there and forgets where it was going.
    void Teleport(Vec3 position);
    /// Along the path; infinite without one.
    float RemainingDistance() const;

    /// Moves all the agents on by the frame's time.
    static void StepAll();

protected:
    /// After each step, and once more with a zero step when it has come to a halt.
    virtual void OnMoved(Vec3 /*step*/) {}
    /// Once a path, in the frame after its last step: one who is given a new goal every frame never halts.
    virtual void OnTargetReached() {}

private:
    void OnEnabled() final;
    void OnDisabled() final;
    void Step();
    void SearchIfDue();
    Vec3 Advance(float distance);
    void DropPath();

    /// The corners that are left, the next one last.
    std::vector<Vec2> corners_;
    /// The destination that the path was found for.
    std::optional<Vec3> path_goal_;
    double next_search_ = 0;
    bool moving_ = false;
};

}  // namespace vesk
