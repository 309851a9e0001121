/*
 * Covers how maps are divided into regions, how positions are converted, and what a map push
 * changes in the world: the shown scene, path grid, teleporters, music and avatars. The region
 * tests build a bare GameMap, while the others push maps to a running world and read the result
 * from MapManager and the requests sent. The town and the plateau differ at (50,70), which is
 * walkable on the plateau alone, so that point tells which map the grid was scanned from.
 */
#include "client/world/map/teleporter.h"
#include "client/world/map/vector_converter.h"
#include "engine/paths/path_grid.h"
#include "engine/scene/scene.h"
#include "tests/client/world/world_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Maps = WorldTest;

const OperationRequest kLoaded = Request(OperationEventCode::地图加载完成);

// Joins the names of the active maps, so an empty string means none is shown and two shown at once
// would appear run together.
std::string MapsOnShow() {
    std::string names;
    for (const SceneObject* map : MapManager::Instance->MapList) names += map->IsActive() ? map->Name : "";
    return names;
}

std::vector<std::string> RegionsIn(Vector size, MapBox box) {
    std::vector<std::string> names;
    for (const MapRegion& region : GameMap(std::make_shared<MapObject>(MapObject{.Size = size})).GetRegions(box))
        names.push_back(region.ToString());
    return names;
}

TEST(GameMap, NumbersWholeRegionsInReadingOrder) {
    // The results fit regions 5.12 wide, giving 10 columns and 5 rows here. Numbers start in the
    // row with the highest y: column 8 of row 0 is 4 * 10 + 8 + 1 = 49. The box edge at 99 is cut
    // back to the last column, 9.
    EXPECT_THAT(RegionsIn({51.2f, 25.6f}, {{45, 0}, {99, 6}}),
                ElementsAre("Region(8,0,49)", "Region(8,1,39)", "Region(9,0,50)", "Region(9,1,40)"));
    EXPECT_THAT(RegionsIn({60, 30}, {{-100, -100}, {3, 3}}), ElementsAre("Region(0,0,45)"));
    // On a width of 60, 11 whole columns end at 56.32, so a box that starts at 57 touches just the
    // leftover strip.
    EXPECT_THAT(RegionsIn({60, 30}, {{57, 0}, {60, 30}}), IsEmpty());
    EXPECT_THAT(RegionsIn({60, 30}, {{-9, -9}, {-1, -1}}), IsEmpty());
    // A side shorter than one region, negative or not a number gives no regions instead of a bad
    // count.
    for (const float side : {0.5f, -20.0f, std::nanf("")})
        EXPECT_THAT(RegionsIn({side, side}, {{}, {9, 9}}), IsEmpty());

    // The corners are sorted per axis: (5,1) and (2,7) become (2,1) and (5,7).
    const MapBox box = MapBox::CreateFromPoints(std::array<Vector, 2>{{{5, 1}, {2, 7}}});
    EXPECT_EQ(box.ToString(), "Components.Events.BoundingBox(2,1,0)(5,7,0)");
    EXPECT_FALSE(box.IntersectWith({{6, 0}, {9, 9}}).IsValid());
    EXPECT_THROW(MapBox::CreateFromPoints({}), std::invalid_argument);
}

TEST_F(Maps, PositionsLandOnTheGroundOrKeepTheirHeightAndStayOnTheMap) {
    // The second coordinate becomes the world's z and the third its height. Infinite or huge
    // values are clamped to kLimit, and NaN becomes 0.
    EXPECT_EQ(VectorConverter::VectorToVector2({-INFINITY, NAN, 1e30f}),
              Vec3(-VectorConverter::kLimit, VectorConverter::kLimit, 0));
    // Twice as large as its ground.
    tables.Add(MapObject{.Id = 3, .Name = "野", .Size = {200, 200}, .Prefab = "Plateau"});
    LoadMap(3, {});
    // At (12,40) the ground sets the height to 2. (120,40) is beyond the ground but within the
    // map's 200, so the given height 9 stays. Coordinates outside the map are pulled to 0 or 200.
    const struct {
        Vector from;
        Vec3 to;
    } cases[] = {
        {{12, 40, 9}, {12, 2, 40}},         {{120, 40, 9}, {120, 9, 40}},     {{1e30f, 40, 9}, {200, 9, 40}},
        {{-INFINITY, 150, 9}, {0, 9, 150}}, {{NAN, 1e30f, NAN}, {0, 0, 200}}, {{150, -1e30f, 9}, {150, 9, 0}},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(VectorConverter::VectorToVector2(from), to) << from;
}

TEST_F(Maps, APushShowsTheMapWithItsPathsTeleportersAndMusic) {
    // An unknown map is not confirmed to the server, and the mask stays up.
    LoadMap(99, {});
    EXPECT_THAT(server.Take(), IsEmpty());
    EXPECT_TRUE(MapManager::Instance->TmpMask->IsActive());

    LoadMap(kTown, {50, 50});
    EXPECT_EQ(server.Take(), Requests{kLoaded});
    EXPECT_EQ(MapManager::Meta(), town);
    EXPECT_EQ(MapsOnShow(), "Town");
    EXPECT_EQ(sound.music, "地图背景音乐/城曲");
    EXPECT_FALSE(PathGrid::Active().IsWalkable({50, 70}));
    EXPECT_FALSE(MapManager::Instance->TmpMask->IsActive());
    EXPECT_THAT(TextsOn(*MapManager::Instance->TeleportContainer), ElementsAre("至原"));
}

TEST_F(Maps, OnlyAnotherMapClearsTheAvatarsAndTheHerosPartyStays) {
    Enter({50, 50}, {Unit(2, MmoTypeCode::Animal)});
    Add(Unit(3), {40, 40});
    // Pushing the current map again moves the hero but keeps avatar 3 and does not add the
    // teleporter a second time.
    LoadMap(kTown, {20, 20});
    EXPECT_EQ(Names(), "客1客2客3");
    EXPECT_THAT(TextsOn(*MapManager::Instance->TeleportContainer), ElementsAre("至原"));

    // Avatar 2 entered with the hero, so it stays and lands on the hero's new place; avatar 3 is
    // dropped.
    LoadMap(kPlateau, {30, 10});
    EXPECT_EQ(Names(), "客1客2");
    EXPECT_EQ(PlaceOf(kHero), Vec3(30, 2, 10));
    EXPECT_EQ(PlaceOf(2), Vec3(30, 2, 10));
    EXPECT_TRUE(PathGrid::Active().IsWalkable({50, 70}));
}

TEST_F(Maps, OfPushesInOneFrameTheLastStaysAndNoEarlierTeleporterComesLate) {
    // These arrive before a single step. Each is confirmed, but the town in the middle must not
    // leave its teleporter behind on the plateau.
    for (const uint8_t id : {kPlateau, kTown, kPlateau}) server.Push(SubEventCode::加载地图, {{1, id}});
    Step(10);
    EXPECT_EQ(server.Take(), Requests(3, kLoaded));
    EXPECT_EQ(MapsOnShow(), "Plateau");
    EXPECT_THAT(MapManager::Instance->TeleportContainer->Children(), IsEmpty());
}

TEST_F(Maps, ABattleTakesTheMapAndItsMusicOnlyInLandscape) {
    LoadMap(kTown, {});
    StartBattle();
    EXPECT_EQ(sound.music, "地图背景音乐/战曲");
    EXPECT_EQ(MapsOnShow(), "");
    // A map loaded during the battle stays hidden and silent until the battle ends; then it is the
    // new one that appears.
    LoadMap(kPlateau, {});
    EXPECT_EQ(sound.music, "地图背景音乐/战曲");
    EXPECT_EQ(MapsOnShow(), "");
    EndBattle();
    EXPECT_EQ(sound.music, "地图背景音乐/原曲");
    EXPECT_EQ(MapsOnShow(), "Plateau");

    device.orientation = Orientation::Portrait;
    StartBattle();
    EXPECT_EQ(sound.music, "地图背景音乐/原曲");
    EXPECT_EQ(MapsOnShow(), "Plateau");
}

TEST_F(Maps, OnlyTheHeroAsksForATeleporterOnceAnEntry) {
    Enter({80, 50});
    // Another avatar standing on the teleporter triggers nothing.
    Add(Unit(2), {90, 50});
    EXPECT_THAT(Sent(), IsEmpty());
    // In, out and in again makes two entries, hence two requests despite the time spent standing
    // there.
    for (const float x : {90.0f, 80.0f, 90.0f}) {
        Avatar(kHero).WalkTo({x, 0, 50});
        StepSeconds(2);
    }
    EXPECT_EQ(Sent(), Requests(2, Request(OperationCode::TriggerTeleport, {{1, int32_t{7}}})));
}

TEST_F(Maps, AMapWithoutSizeOrSceneryCanStillBeStoodOn) {
    Enter();
    // With one side tiny, the other NaN, no prefab and an infinite start, the camera must still
    // project the hero to a finite point.
    tables.Add(MapObject{.Id = 3, .Name = "缝", .Size = {0.2f, NAN}});
    LoadMap(3, {INFINITY, 5});
    HeroManager::Instance->SetPositionByClient({5, 0, 5}, {});
    StepSeconds(1);
    EXPECT_EQ(MapsOnShow(), "");
    EXPECT_TRUE(std::isfinite(Camera::Main()->Project(PlaceOf(kHero)).x));
}

}  // namespace
}  // namespace vesk::test
