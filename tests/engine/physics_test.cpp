/*
 * Checks ray casts, point queries, triggers and path finding in a running scene. Colliders are
 * laid out with Box, then a query is made or frames are run, and the result is compared with
 * positions worked out by hand. The path tests share a fixture where a wall, a grid and a walker
 * already stand: a scan turns colliders into walkable ground, a search finds a way over it, and
 * the walker follows that way frame by frame. Tests that change colliders under the grid scan
 * again before the next search.
 */
#include "engine/paths/path_agent.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/colliders.h"
#include "tests/support/engine/engine_test.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Physical = test::EngineTest;

// The place is the middle of the box, so a size of 2 at y = -1 puts the top at y = 0. Place and
// layer are set inside the build function, before the collider's hooks run.
SceneObject& Box(std::string name, Vec3 place, Vec3 size, ColliderRole role = ColliderRole::Surface, int layer = 0) {
    return SceneObject::Create(std::move(name), [&](SceneObject& object) {
        object.LocalPosition = place;
        object.Layer = layer;
        object.Add<BoxCollider>(size, Vec3(0), role);
    });
}

// The ray starts at y = 10, so a hit at height y lies 10 - y along it.
std::vector<std::string> HitFromAbove(float length, uint32_t layers = Physics::kAllLayers) {
    std::vector<std::string> names;
    for (const RayHit& hit : Physics::RaycastAll({{0, 10, 0}, {0, -1, 0}}, length, layers))
        names.push_back(Format("{0} at {1}", hit.object->Name, hit.point.y));
    return names;
}

TEST_F(Physical, ARayFindsActiveCollidersWithinItsLengthNearestFirst) {
    Box("floor", {0, -1, 0}, Vec3(2));
    SceneObject& roof = Box("roof", {0, 5, 0}, Vec3(2), ColliderRole::Surface, Layers::kGround);
    Box("aside", {3, 5, 0}, Vec3(2));
    Box("behind", {0, 20, 0}, Vec3(2));

    // The floor's top lies exactly 10 along the ray and still counts; a length of 9.9 misses it.
    // The box aside spans x from 2 to 4 and behind lies above the start, so neither is hit.
    EXPECT_THAT(HitFromAbove(10), ElementsAre("roof at 6", "floor at 0"));
    EXPECT_THAT(HitFromAbove(9.9f), ElementsAre("roof at 6"));
    EXPECT_THAT(HitFromAbove(10, Layers::Mask(Layers::kDefault)), ElementsAre("floor at 0"));

    roof.Layer = Layers::kBattle;
    // The old layer's mask misses the roof at once, before a frame has run.
    EXPECT_THAT(HitFromAbove(10, Layers::Mask(Layers::kGround)), IsEmpty());
    Step();
    EXPECT_THAT(HitFromAbove(10, Layers::Mask(Layers::kBattle)), ElementsAre("roof at 6"));
    roof.SetActive(false);
    EXPECT_THAT(HitFromAbove(10), ElementsAre("floor at 0"));
}

TEST_F(Physical, APointQueryFindsOnlyOutlinesThatCoverIt) {
    SceneObject& hook =
        Spawn<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}).Object();
    hook.LocalPosition = {10, 0, 20};
    Box("box", {10, 0, 20}, Vec3(50));
    // Less the hook's place, the first point is (0.5, 3), in the upright arm of the L. The second
    // is (3, 3), in its notch: within the bounds but outside the outline. The box covers both
    // points and is not reported.
    EXPECT_THAT(Physics::OverlapPoint({10.5f, 23}), ElementsAre(&hook));
    EXPECT_THAT(Physics::OverlapPoint({13, 23}), IsEmpty());
}

TEST_F(Physical, ATriggerFiresOnceAnEntry) {
    struct Foot : TriggerSensor {
        int entries = 0;
        void OnTriggerEnter(Collider&) override { ++entries; }
    };
    Box("gate", {10, 0, 0}, Vec3(2), ColliderRole::Trigger);
    Box("floor", Vec3(0), Vec3(50));
    Foot& foot = Spawn<Foot>();
    // The gate spans x from 9 to 11. Moving from 9.5 to 10.5 stays inside and adds nothing,
    // leaving at 12 adds nothing, and coming back to 10 counts as a second entry. The floor covers
    // every place but is no trigger.
    for (const auto& [x, entries] : {std::pair{0.0f, 0}, {9.5f, 1}, {10.5f, 1}, {12.0f, 1}, {10.0f, 2}}) {
        foot.Object().LocalPosition.x = x;
        Step(2);
        EXPECT_EQ(foot.entries, entries) << "at " << x;
    }
}

/// A field of 40 by 40 with a wall across it at z = 20, from the west edge to x = 30.
class Paths : public test::EngineTest {
protected:
    struct Walker : PathAgent {
        int arrivals = 0;
        void OnTargetReached() override { ++arrivals; }
    };

    Paths() {
        // The wall is a member with an initializer, so it stands before this body runs and the
        // scan sees it.
        grid.Scan({40, 40});
        walker.Speed = 10;
        walker.Teleport({5, 0, 10});
    }

    Vec2 Place() const { return OnGround(walker.Object().Position()); }
    /// Checks every step on the way, and gives the way's length.
    float WalkTo(Vec2 goal) {
        walker.Destination = Vec3(goal.x, 0, goal.y);
        float length = 0;
        // Arrivals add up over several walks, so the end of this walk is a rise above the count at
        // its start.
        const int before = walker.arrivals;
        StepUntil([&, last = Place()]() mutable {
            length += glm::distance(std::exchange(last, Place()), Place());
            EXPECT_TRUE(grid.IsWalkable(Place())) << Place().x << "," << Place().y;
            return walker.arrivals > before;
        });
        return length;
    }

    SceneObject& wall = Box("wall", {15, 0, 20}, {30, 5, 2}, ColliderRole::Obstacle);
    PathGrid& grid = PathGrid::Active();
    Walker& walker = Spawn<Walker>();
};

TEST_F(Paths, AWayGoesRoundObstaclesOverPassagesAndFollowsARescan) {
    // The wall covers z from 19 to 21 and ends at x = 30. Rounding that end with half a unit to
    // spare takes about 27 + 3 + 27.
    EXPECT_NEAR(WalkTo({5, 30}), 57, 2);
    EXPECT_EQ(Place(), Vec2(5, 30));

    // The passage lies across the wall and makes its ground walkable again. Crossing near x = 9
    // takes about 9.4 + 3 + 9.4.
    Box("bridge", {10, 0, 20}, {3, 1, 4}, ColliderRole::Passage);
    grid.Scan({40, 40});
    EXPECT_NEAR(WalkTo({5, 10}), 22, 1);

    wall.SetActive(false);
    grid.Scan({40, 40});
    EXPECT_NEAR(WalkTo({5, 30}), 20, 0.01);
}

TEST_F(Paths, AGoalOutOfReachEndsAsNearAsCanBe) {
    // This closes the gap from x = 30 to 40, so the far side is cut off.
    Box("gate", {35, 0, 20}, {10, 5, 2}, ColliderRole::Obstacle);
    grid.Scan({40, 40});
    const float nan = std::nanf("");
    // A goal in or beyond the wall ends at z = 18.5 on the walker's side, half a unit before the
    // wall's face. A goal off the field is drawn to its edge, and one that is not a number still
    // gives a finite end.
    const std::pair<Vec2, Vec2> cases[] = {
        {{8, 20}, {8, 18.5f}}, {{12, 35}, {12, 18.5f}}, {{1e30f, 5}, {39.5f, 5}}, {{nan, nan}, {0.5f, 0.5f}}};
    for (const auto& [goal, end] : cases) EXPECT_LT(glm::distance(grid.FindPath(Place(), goal).back(), end), 0.05f);

    EXPECT_NEAR(grid.FindPath({5, 19.5f}, {5, 10}).front().y, 18.5f, 0.05f)
        << "one who stands in a wall steps out first";
    // None of these sizes gives a usable field; the path is then just the goal itself.
    for (const Vec2 size : {Vec2(0.4f), Vec2(-3), Vec2(nan), Vec2(1e30f, 1)}) {
        grid.Scan(size);
        EXPECT_THAT(grid.FindPath({1, 1}, {7, 7}), ElementsAre(Vec2(7, 7)));
    }
}

TEST_F(Paths, AnAgentHeedsItsFlagsAndArrivesOnce) {
    EXPECT_TRUE(std::isinf(walker.RemainingDistance()));
    walker.CanSearch = false;
    walker.Destination = Vec3(15, 0, 10);
    Step(5);
    EXPECT_EQ(Place(), Vec2(5, 10));

    // An explicit search works even with CanSearch off. The path it finds outlasts both kinds of
    // standstill, with all 10 units still to go.
    walker.SearchPath();
    walker.IsStopped = true;
    Step(5);
    walker.IsStopped = walker.CanMove = false;
    Step(5);
    EXPECT_EQ(walker.RemainingDistance(), 10);

    walker.CanMove = true;
    Step(5);
    // Five frames at speed 10 cover 2 units, so a frame lasts 0.04 seconds.
    EXPECT_NEAR(walker.RemainingDistance(), 8, 0.001);
    StepSeconds(3);
    EXPECT_EQ(Place(), Vec2(15, 10));
    EXPECT_EQ(walker.arrivals, 1);
}

TEST_F(Paths, ASearchTakesTheGoalOfItsCallbackAndATeleportDropsThePath) {
    walker.Destination = Vec3(35, 0, 10);
    walker.BeforeSearch.Listen(&walker, [&] { walker.Destination = Vec3(5, 0, 2); });
    // The walker heads for z = 2, not x = 35: the search reads Destination after the callback has
    // run.
    Step(5);
    EXPECT_NEAR(glm::distance(Place(), Vec2(5, 8)), 0, 0.001);

    walker.Teleport({20, 0, 5});
    StepSeconds(3);
    EXPECT_EQ(Place(), Vec2(20, 5));
    EXPECT_EQ(walker.arrivals, 0);
    EXPECT_TRUE(std::isinf(walker.RemainingDistance()));
}

}  // namespace
}  // namespace vesk
