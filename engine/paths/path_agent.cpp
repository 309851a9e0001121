/*
 * Walks agents along paths in x and z, leaving their height alone. In `StepAll` each enabled agent
 * with something to do searches if that is due, follows its corners at its speed, and reports its
 * movement and then its arrival. The corners are kept in reverse, so that the next one is popped
 * from the back, and `path_goal_` is the destination they were searched for.
 */
#include "engine/paths/path_agent.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/colliders.h"

namespace vesk {
namespace {

std::vector<PathAgent*> agents;

}  // namespace

void PathAgent::SearchPath() {
    if (!Destination) return;
    corners_ = PathGrid::Active().FindPath(OnGround(Object().Position()), OnGround(*Destination));
    std::ranges::reverse(corners_);
    path_goal_ = Destination;
    next_search_ = Clock::Time() + SearchInterval;
}

void PathAgent::Teleport(Vec3 position) {
    Object().SetPosition(position);
    DropPath();
}

float PathAgent::RemainingDistance() const {
    if (!path_goal_) return std::numeric_limits<float>::infinity();
    float distance = 0;
    Vec2 from = OnGround(Object().Position());
    for (auto corner = corners_.rbegin(); corner != corners_.rend(); from = *corner++)
        distance += glm::distance(from, *corner);
    return distance;
}

void PathAgent::StepAll() {
    for (PathAgent* agent : std::vector(agents)) {
        // One that was moving is stepped even without a destination, to finish its path or, after
        // a `Teleport`, to tell `OnMoved` that it stopped.
        if (agent->IsEnabled() && (agent->Destination || agent->moving_))
            Guarded("a path agent", [agent] { agent->Step(); });
    }
}

void PathAgent::OnEnabled() {
    agents.push_back(this);
}

void PathAgent::OnDisabled() {
    std::erase(agents, this);
}

void PathAgent::Step() {
    if (CanSearch && Destination) SearchIfDue();

    const bool under_way = CanMove && !IsStopped && path_goal_;
    // Judged before the walk, so arrival is reported a step after the last corner is reached; by
    // then `SearchIfDue` has had a chance to follow a destination that moved.
    const bool arrived = under_way && corners_.empty();
    const Vec3 step = under_way ? Advance(Speed * Clock::DeltaTime()) : Vec3(0);
    const bool was_moving = std::exchange(moving_, step != Vec3(0));
    if (moving_ || was_moving) OnMoved(step);
    if (arrived) {
        // The path is dropped first, so that `OnTargetReached` can set a new destination.
        DropPath();
        OnTargetReached();
    }
}

void PathAgent::SearchIfDue() {
    // At the end of its path it does not wait, or it would halt while its destination moves on.
    if (!corners_.empty() && Clock::Time() + Clock::kTolerance < next_search_) return;
    next_search_ = Clock::Time() + SearchInterval;
    BeforeSearch.Raise();
    if (Destination != path_goal_) SearchPath();
}

Vec3 PathAgent::Advance(float distance) {
    const Vec3 before = Object().Position();
    Vec2 place = OnGround(before);
    // One step can pass several corners: with 5 to go and corners 3 and then another 4 away, it
    // passes the first and ends halfway to the second.
    for (; !corners_.empty(); corners_.pop_back()) {
        const float to_corner = glm::distance(place, corners_.back());
        if (to_corner > distance) {
            place = glm::mix(place, corners_.back(), distance / to_corner);
            break;
        }
        distance -= to_corner;
        place = corners_.back();
    }
    const Vec3 after(place.x, before.y, place.y);
    Object().SetPosition(after);
    return after - before;
}

void PathAgent::DropPath() {
    corners_.clear();
    path_goal_.reset();
    Destination.reset();
}

}  // namespace vesk
