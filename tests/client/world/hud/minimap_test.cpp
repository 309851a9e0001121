/*
 * Checks how a map is scaled into the minimap, how its marks are placed, and how a tap on it
 * becomes a walk. The fixture opens a 40 by 30 town as a picture of 800 by 600, so one map unit is
 * 20 points. Marks and taps are measured from the picture's centre.
 */
#include "client/world/hud/minimap_dial.h"
#include "tests/client/world/hud/hud_test.h"

namespace vesk::test {
namespace {

TEST(MapPicture, FitsItsRoomInWholeUnits) {
    // The tighter side sets the scale and fractions are cut: 500/30 is 16.67, so 40 units become
    // 666. A flat map or a negative room gives an empty picture.
    const std::array<Vec2, 3> cases[] = {{{{40, 30}, {800, 500}, {666, 500}}},
                                         {{{90, 20}, {800.9f, 500}, {800, 177}}},
                                         {{{40, 0}, {800, 500}, {0, 0}}},
                                         {{{40, 30}, {-10, 500}, {0, 0}}}};
    for (const auto& [map, room, size] : cases) EXPECT_EQ(FitMapPicture(map, room), size) << map.x << "x" << map.y;
}

struct MinimapTest : HudTest {
    MinimapTest() {
        // Of these NPCs just the first belongs on the town's picture: the second has no position,
        // the third is not flagged, and the fourth lives in the village. The rows go in before
        // Arrive loads the map.
        tables.Add(NpcObject{.Id = 1, .Name = "主簿", .Map = town, .Position = {30, 15}, .ShowInMiniMap = true});
        tables.Add(NpcObject{.Id = 2, .Name = "无处", .Map = town, .ShowInMiniMap = true});
        tables.Add(NpcObject{.Id = 3, .Name = "隐士", .Map = town, .Position = {5, 5}});
        tables.Add(NpcObject{.Id = 4, .Name = "村长", .Map = village, .Position = {150, 10}, .ShowInMiniMap = true});
        tables.Add(TeleporterObject{.Id = 1, .From = "洛阳", .Target = "桃源村", .TeleportPosition = {40, 30}});
        Arrive();
        minimap.Offset_Y = 60;  // a picture of 800 by 600
        dial.OpenMap.Execute();
        Step(5);
    }

    // Writes names and places as one string, NPCs before exits, so a surplus label fails the
    // comparison too.
    std::string Labels() const {
        std::string labels;
        const auto add = [&](const auto& list) {
            for (const auto& label : list) labels += Format("{0}({1},{2})", label->Text, label->X, label->Y);
        };
        add(minimap.npcItemList);
        add(minimap.teleportList);
        return labels;
    }
    void Tap(float x, float y) {
        minimap.MiniMapRect->PointerX = x;
        minimap.MiniMapRect->PointerY = y;
        minimap.MiniMapRect->Tap.Execute();
    }

    视图_小地图& minimap = *视图_小地图::Instance;
    视图_小地图HUD& dial = *视图_小地图HUD::Instance;
};

TEST_F(MinimapTest, ItFramesTheMapAndMarksItsNpcsExitsAndTheHero) {
    const Camera& camera = **minimap.MiniMapCamera;
    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_EQ(camera.TextureSize, Vec2(800, 600));
    EXPECT_LT(glm::distance(camera.Object().Position(), {20, 50, 15}), 0.001f);
    EXPECT_LT(glm::distance(Vec2(camera.Project({40, 0, 30})), {800, 600}), 0.01f);
    // From the centre (20, 15), the NPC at (30, 15) is 10 units to the right, which makes 200. The
    // exit at (40, 30) gives (400, 300), and the hero at (10, 10) gives (-200, -100).
    EXPECT_EQ(Labels(), "主簿(200,0)至桃源村(400,300)");
    EXPECT_EQ(Vec2(*minimap.HeroTransform->X, *minimap.HeroTransform->Y), Vec2(-200, -100));

    LoadMap(2);
    MoveHeroTo(260.7f, 3);
    EXPECT_EQ(*minimap.MapName + *dial.MapName + Labels(), "桃源村桃源村村长(0,0)");
    // 260.7 is cut to 260 here and rounded to 261 on the dial; both readings are 256 less.
    EXPECT_EQ(*minimap.CurrentX, 4);
    EXPECT_EQ(*dial.CurrentX, 5);  // it hears of whole cells, rounded

    minimap.View->Close.Execute();
    // The map camera is switched off with the screen, so it does not go on drawing unseen.
    EXPECT_FALSE(camera.IsEnabled());
}

TEST_F(MinimapTest, ATapSendsTheHeroThereIfThePlayerSteersIt) {
    Tap(0, 0);
    // The centre stands for half the uncut size, 40.9 by 30.5, while the target shown is cut to 20
    // and 15.
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode::SetDestination, {{1, Vector{20.45f, 15.25f}}})});
    EXPECT_TRUE(minimap.TargetX == 20 && minimap.TargetY == 15);

    // An exit's name stands above its ring, and leads onto the ring itself.
    minimap.teleportList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode::SetDestination, {{1, Vector{40, 30}}})});
    EXPECT_TRUE(minimap.TargetX == 40 && minimap.TargetY == 30);

    // Once another unit controls the hero, neither a tap nor an exit may send a walk, and the
    // target mark stays at the exit, 20 units or 400 points from the centre.
    HeroManager::ControllerId = ObjectId::FromNumber(2);
    Tap(200, 100);
    minimap.teleportList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_TRUE(minimap.TargetX == 40 && minimap.TargetTranform->X == 400);
}

}  // namespace
}  // namespace vesk::test
