/*
 * Exercises the older world components one at a time: widgets mounted on objects, followers, the
 * older avatar, polygon meshes, the world map and minimap, and small scene props. Most tests spawn
 * a component on a bare scene object and step the frames, while the follower, minimap and prop
 * tests first enter or load a map. Results are read from object positions, shown texts, log
 * entries and sent requests.
 */
#include "client/world/avatars/mounted_widgets.h"
#include "client/world/avatars/team_member.h"
#include "client/world/hud/older/picture_minimap.h"
#include "client/world/map/static_npc.h"
#include "client/world/older/mmo_item.h"
#include "client/world/older/polygon_shape.h"
#include "client/world/older/scene_props.h"
#include "client/world/older/world_map.h"
#include "foundation/files/files.h"
#include "tests/client/world/world_test.h"

namespace vesk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OlderComponents = WorldTest;

TEST_F(OlderComponents, TheWidgetsOfAMountPointFollowHideAndGoTogether) {
    SceneObject& head = SceneObject::Create("head");
    SceneObject& other = SceneObject::Create("other");
    // The second argument is an offset from the mount point: with the head at (5,0,7) the tag ends
    // up at (5,2,7) after a step.
    const auto tag = MmoNameViewModel::Bind(head, {0, 2, 0});
    tag->SetName("云长", {});
    tag->SetTitle("亭侯", {});
    // One mount point can hold several widgets. This one shares the head's fate below, while the
    // one on other must stay untouched.
    MmoNameViewModel::Bind(head, {})->SetName("又一", {});
    MmoNameViewModel::Bind(other, {})->SetName("旁人", {});
    head.LocalPosition = {5, 0, 7};
    Step();
    EXPECT_EQ(tag->Transform->Name, "云长");
    EXPECT_EQ(tag->Transform->Position(), Vec3(5, 2, 7));

    const SceneObject& tags = MmoNameViewModel::Instance->Object();
    // Disabling hides the widgets of this mount point without unbinding them, so enabling brings
    // the same ones back.
    MmoNameViewModel::OnTargetDisable(head);
    EXPECT_THAT(TextsOn(tags), ElementsAre("旁人"));
    MmoNameViewModel::OnTargetEnable(head);
    // Hides the name alone; the title of the same tag remains.
    tag->HideName();
    EXPECT_THAT(TextsOn(tags), ElementsAre("亭侯", "又一", "旁人"));
    MmoNameViewModel::UnBind(head);
    EXPECT_THAT(TextsOn(tags), ElementsAre("旁人"));

    // Without its view model's object, Bind returns null and logs one error, and UnBind does
    // nothing and adds no second error. Callers have to check the result of Bind.
    TeamFlagViewModel::Instance->Object().Destroy();
    EXPECT_FALSE(TeamFlagViewModel::Bind(head, {}));
    TeamFlagViewModel::UnBind(head);
    EXPECT_EQ(log.TakeErrors("TeamFlagViewModel not ready"), 1u);
}

TEST_F(OlderComponents, AFloatingTextFadesAwayAndStaysListed) {
    const auto text = MmoTextViewModel::Bind(SceneObject::Create("head"), {});
    text->SetMessage("+5", {});
    StepSeconds(1.4);
    EXPECT_THAT(TextsOn(*text->Transform), ElementsAre("+5"));
    // After 1.7 seconds in all the text object is gone and its handle reads empty, but the view
    // model remains in the list.
    StepSeconds(0.3);
    EXPECT_FALSE(text->Text);
    EXPECT_EQ(MmoTextViewModel::Instance->ViewModelList.size(), 1u);
}

TEST_F(OlderComponents, ATeamMemberJoinsItsLeaderAndWalksBehind) {
    Enter();
    const auto member = std::make_shared<TeamMemberViewModel>(IdOf(2), Avatar(kHero), 2, "张飞", "翼德", "");
    SceneObject& body = MmoManager::Instance->Object().AddChild("member", [&](SceneObject& object) {
        object.Add<DataContext>(member);
        TeamItemBinder::Build(object);
    });
    MmoManager::Instance->StartRoutine(MmoManager::Instance->StartFollowUp(member));
    Step(3);
    EXPECT_THAT(body.Position(), IsAt(50, 50));
    EXPECT_EQ(member->MyBinder->ModelBox->Model->Object().Name, kZhangFei);

    Avatar(kHero).WalkTo({70, 0, 50});
    StepSeconds(4);
    // The member stops short of its leader: with the hero sent to x 70, anything from about 67 to
    // 69 passes.
    EXPECT_NEAR(body.Position().x, 68, 1.01);
    member->Hide();
    EXPECT_FALSE(body.IsActive());
}

TEST_F(OlderComponents, TheOlderAvatarWalksFollowsAndFillsItsBars) {
    MmoItem& item = Spawn<MmoItem>();
    // There is no bar yet, so the share 30 / 120 = 0.25 is kept as the default value.
    item.BattleInit({}, 30, 120, 5, 0);
    EXPECT_EQ(item.HpBar.DefaulValue, 0.25f);
    item.HpBar.Bar = Spawn<StatusBar>(Color());
    // The return value is the change, 60 - 30 = 30, while the fill is the new share, 60 / 120.
    EXPECT_EQ(item.SetHpBar(60), 30);
    EXPECT_EQ(item.HpBar.Bar->Fill, 0.5f);

    item.SetDestination({3, 0});
    // Walking on its own reports the destination to the server, and the bar travels along at its
    // offset.
    EXPECT_EQ(Sent(), Requests{Request(OperationCode::SetDestination, {{1, Vector{3, 0}}})});
    StepSeconds(1.2);
    EXPECT_THAT(item.HpBar.Bar->Object().Position(), IsAt(3, 2.25f));

    item.StartFollowUp(SceneObject::Create("leader"));
    // While it follows a leader, a destination is neither sent nor walked to; the item returns to
    // the leader at the origin.
    item.SetDestination({9, 9});
    StepSeconds(1.2);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(item.Object().Position(), IsAt(0, 0));
    item.Destroy();
    // The bar is a separate object, and it has to go when the item does.
    EXPECT_FALSE(item.HpBar.Bar);
}

TEST_F(OlderComponents, APolygonBecomesTrianglesOfTheSameAreaAndAnOutline) {
    using Shape = MeshFromPolygonCollider2D;
    Shape& shape = Spawn<Shape>();
    // An L of 4 by 1 plus 1 by 7, so the area is 11. The inner corner at (1,1) makes it concave: a
    // plain fan of triangles from some corners would cover ground outside it.
    auto& collider =
        shape.Object().Add<PolygonCollider2D>(std::vector<Vec2>{{4, 0}, {4, 1}, {1, 1}, {1, 8}, {0, 8}, {0, 0}});
    shape.interior = Shape::Interior::None;
    Step();
    EXPECT_EQ(log.TakeErrors("has null lineRenderer"), 1u);

    const MeshFilter& mesh = shape.Object().Add<MeshFilter>();
    const LineRenderer& line = shape.Object().Add<LineRenderer>();
    shape.Object().Add<MeshRenderer>();
    shape.interior = Shape::Interior::Filled;
    for (const Shape::Outline outline : {Shape::Outline::Open, Shape::Outline::Closed}) {
        // Each pass flips the winding, so both directions must give the same area.
        std::ranges::reverse(collider.Points);
        shape.outline = outline;
        shape.Init();
        float area = 0;
        for (size_t i = 0; i < mesh.Triangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Triangles[i + k]]; };
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        EXPECT_EQ(area, 11);
        // A closed outline repeats its first corner, which makes 7 positions out of 6 corners.
        EXPECT_EQ(line.Positions().size(), outline == Shape::Outline::Open ? 6u : 7u);
    }
    // The two reversals have restored the order, so vertex 1 is (4,1). Divided by the extent of 4
    // by 8, that is (1, 0.125).
    EXPECT_EQ(mesh.Uv[1], Vec2(1, 0.125f));
    EXPECT_EQ(shape.Object().GetAllBelow<Sprite>().size(), 2u);
}

TEST_F(OlderComponents, TheWorldMapFillsTheCanvasAndTravelsOnlyToKnownMaps) {
    SceneObject& picture = Spawn<RectTransform>(Vec2(640, 720)).Object();
    picture.Add<WorldMapScaler>(Spawn<RectTransform>(Vec2(1280, 360)));
    // The scale is the canvas over the picture, 1280 / 640 and 360 / 720, so the proportions are
    // not kept.
    EXPECT_EQ(picture.LocalScale, Vec3(2, 0.5f, 0));

    // No map is called 蓬莱, so that click sends nothing and the single request belongs to 原.
    for (const char* name : {"蓬莱", "原"}) WorldMapMouseDriver::ClickedMapFromWorldMap(name);
    EXPECT_EQ(Sent(), Requests{Request(OperationCode::ClickedMapFromWorldMap, {{1, kPlateau}})});
}

TEST_F(OlderComponents, TheOlderMinimapFitsItsMarkersAndWaitsForItsPicture) {
    Catalogue pictures;
    // The size and digest describe the one byte written next, so the entry and its file agree.
    pictures.Add({.key = "Address/地图/小地图/Town.jpg", .file = "town.jpg", .size = 1, .digest = DigestOf("x")});
    WriteFileAtomically(data_directory / "town.jpg", "x");
    WriteFileAtomically(data_directory / "catalogue.json", pictures.ToJson());
    Assets::Open({.packed = data_directory.Path()});
    tables.Add(NpcObject{.Id = 1, .Name = "掌柜", .Map = town, .Position = {25, 100}, .ShowInMiniMap = true});
    // Asks to be shown but has no position, so it must not get a marker.
    tables.Add(NpcObject{.Id = 2, .Name = "无处", .Map = town, .ShowInMiniMap = true});
    LoadMap(kTown, {});

    MapUiViewModel& minimap = Spawn<MapUiViewModel>();
    UiView& view = minimap.Object().Add<UiView>(ViewId(), ViewOptions());
    Step();
    // The second opening shows that the lists are refilled, not added to, and that the canvas
    // waits for the picture again.
    for (int opening = 0; opening < 2; ++opening) {
        view.Show(/*instant=*/true);
        ASSERT_EQ(minimap.npcItemList.size(), 1u);
        // Fits 5.2 per map unit counted from (50,50): (25 - 50) * 5.2 = -130 and (100 - 50) * 5.2
        // = 260.
        EXPECT_EQ(Vec2(*minimap.npcItemList[0]->X, *minimap.npcItemList[0]->Y), Vec2(-130, 260));
        EXPECT_EQ(*minimap.teleportList[0]->Text, "至原");
        EXPECT_FALSE(*minimap.MiniMapCanvas.Active);
        Step(2);
        EXPECT_TRUE(*minimap.MiniMapCanvas.Active);
        view.Hide(/*instant=*/true);
        EXPECT_FALSE(minimap.isOpen);
    }
}

TEST_F(OlderComponents, APropThatSticksToTheHeroComesIntoView) {
    Enter({90, 90});
    SceneObject& prop = Spawn<AutoHideOutCamera>().Object();
    Step();
    // The prop starts away from the hero at (90,90). Checking for silence first ties the later
    // entry to the move.
    EXPECT_FALSE(log.Has("---我来了"));
    prop.Add<movetoposition>().target = Body(kHero);
    Step();
    EXPECT_TRUE(log.Has("---我来了test"));
}

TEST_F(OlderComponents, AnNpcsButtonReportsItsClicksWhileItLives) {
    struct Sign : Bindable {
        Button button{this, "button"};
    };
    const auto sign = std::make_shared<Sign>();
    {
        // The listener lives as long as this object, so the click after the block is not reported.
        const StaticNpcInvoke npc(sign->button, 12);
        sign->button.Click.Execute();
    }
    sign->button.Click.Execute();
    EXPECT_EQ(Sent(), Requests{Request(OperationEventCode{3747}, {{1, int16_t{12}}})});
}

TEST_F(OlderComponents, AMapsPictureHasItsCornerAtTheOrigin) {
    SceneObject& picture = SceneObject::Create("picture");
    picture.Add<Sprite>(Art()).Size = Vec2(10.5f, 7);
    // Size is cut to whole units, but the position is half the full size, 10.5 / 2 = 5.25, which
    // puts the picture's corner at the origin.
    EXPECT_EQ(picture.Add<ClientMap>().Size, Vec2(10, 7));
    EXPECT_EQ(picture.Position(), Vec3(5.25f, 3.5f, 0));
}

}  // namespace
}  // namespace vesk::test
