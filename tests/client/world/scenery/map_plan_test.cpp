/*
 * Reads small maps from plan text with a short legend and checks which ground can be walked, where
 * a grove puts its trees and how mistakes are reported. Most tests go through Walk, which parses
 * the text, builds the scene and scans the active path grid; the grove test reads the plan
 * directly. The map is 40 by 40 and the expected numbers follow from the legend's sizes.
 */
#include <gmock/gmock.h>

#include "client/world/scenery/map_builder.h"
#include "engine/paths/path_grid.h"
#include "tests/support/engine/engine_test.h"

namespace vesk::scenery {
namespace {

constexpr auto kLegend = R"(
prop house blocks=6,4
prop tree blocks=1,1
prop bridge flat opens=10,4
surface grass
surface road bare
surface water blocks
)";

class MapPlanTest : public test::EngineTest {
protected:
    const PathGrid& Walk(const std::string& lines) {
        const auto plan = std::make_shared<const MapPlan>("map Vale grass width=40 depth=40\n" + lines, legend);
        SceneObject::Create("map", [&](SceneObject& map) { BuildMap(map, plan); });
        PathGrid::Active().Scan(plan->size);
        return PathGrid::Active();
    }

    Legend legend{kLegend};
};

TEST_F(MapPlanTest, WaterIsCrossedByItsBridge) {
    // The water covers x 18 to 22 and runs past both map edges, so there is no way round it. The
    // bridge opens 4 in depth, y 28 to 32, hence the tolerance of 2.
    const std::vector<Vec2> way = Walk("lay water width=4 20,-5 20,45\nput bridge 20,30").FindCells({5, 5}, {35, 5});
    ASSERT_GT(way.back().x, 34);
    for (const Vec2 step : way) {
        if (std::abs(step.x - 20) < 2) EXPECT_NEAR(step.y, 30, 2);
    }
}

TEST_F(MapPlanTest, APropClosesTheGroundBehindItsFootAtItsOwnScale) {
    // Blocks of 6 by 4 at scale 2 close 12 by 8: x 14 to 26, and y 10 to 18 since the foot is the
    // front edge.
    const PathGrid& grid = Walk("put house 20,10 scale=2");
    for (const Vec2 under : {Vec2(15, 11), Vec2(25, 17)}) EXPECT_FALSE(grid.IsWalkable(under));
    for (const Vec2 beside : {Vec2(20, 9), Vec2(20, 19), Vec2(27, 14)}) EXPECT_TRUE(grid.IsWalkable(beside));
}

TEST_F(MapPlanTest, AGroveKeepsOffRoadsAndHouses) {
    const MapPlan plan(
        "map Vale grass width=40 depth=40\nlay road 0,18 40,22\nput house 10,5\n"
        "grove tree every=3 0,0 40,40",
        legend);
    // Makes sure the loop below has trees to look at.
    ASSERT_GT(plan.fixtures.size(), 50u);
    // The house is fixture 0 and is skipped. The road fills y 18 to 22, so 4 from its middle
    // leaves 2 beside it; the rectangle is the house's ground widened by 1.
    for (const Fixture& tree : std::span(plan.fixtures).subspan(1)) {
        EXPECT_GE(std::abs(tree.place.y - 20), 4);
        EXPECT_FALSE(Outline::Rectangle({6, 4}, {14, 10}).Contains(tree.place));
    }
}

TEST_F(MapPlanTest, AMistakeIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"put castle 1,1", "line 2: unknown prop castle"},
        {"# a comment\n\nlay lava 0,0 1,1", "line 4: unknown surface lava"},
        {"lay road 1,1", "line 2: lay needs 2 points"},
        {"put tree 1,north", "line 2: bad number north"},
        {"put tree 1,1e9", "line 2: bad number 1e9"},
        {"grove tree every=0 0,0 9,9", "line 2: grove needs every of at least 0.5"},
        {"dig 1,1", "line 2: unknown verb dig"},
    };
    for (const auto& [lines, complaint] : cases)
        EXPECT_THAT([&] { Walk(lines); }, testing::ThrowsMessage<std::runtime_error>(complaint));
}

}  // namespace
}  // namespace vesk::scenery
