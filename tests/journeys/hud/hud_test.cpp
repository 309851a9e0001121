/*
 * Plays the main view of the world: its panels, talks with figures, tasks, the minimap and the
 * dock with its dots. Hud enters the world in SetUp and waits until the hero has a position and
 * the client is ready, so its tests can move him or tap projected places at once. FullDock enters
 * by itself, because it has work to do before the world opens. Events that a test needs on cue are
 * pushed through the sandbox.
 */
#include "client/world/avatars/mmo_manager.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/hud/attribute_tip.h"
#include "client/world/hud/dock.h"
#include "client/world/map/map_manager.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

class Hud : public Journey {
protected:
    void SetUp() override {
        sandbox.Call("empty-streets");
        EnterWorld();
        Await("the hero", [] { return HeroManager::Position() && *HeroManager::ClientReady; });
    }

    // Places in the tables are flat: their Y becomes the depth z here, with a height of 0. StandAt
    // turns them back the same way for the server.
    static Vec3 PlaceOf(const std::string& npc) {
        const Vector place = MetaTable<NpcObject>::ByName(npc)->Position;
        return {place.X, 0, place.Y};
    }
    void AwaitHeroAt(Vec3 place) {
        Await("the hero to arrive", [&] { return glm::distance(*HeroManager::Position(), place) < 1; });
        Frames(2);  // for the camera
    }
    // Moves the hero through the sandbox and waits until the client has him there. A point
    // projected before the camera has followed would put the next tap in the wrong spot.
    void StandAt(Vec3 place) {
        sandbox.Call("transport", {{1, MapManager::kHomeMapId}, {2, Vector{place.x, place.z}}});
        AwaitHeroAt(place);
    }
    // Aims 2 above the feet, so that the tap lands on the body and not on the ground.
    void TapFigure(Vec3 feet) { TapAt(Camera::Main()->Project(feet + Vec3(0, 2, 0))); }
    void TakeErrand() {
        sandbox.Call("talk", {{1, "荀主簿"}});
        Tap("领取委托");
        See("日常·行侠仗义");
    }
    // The task guide is expected in landscape only; in portrait the story test leaves its steps
    // out.
    bool HasGuide() const { return GetParam() == Orientation::Landscape; }
};
VESK_IN_BOTH_ORIENTATIONS(Hud);

TEST_P(Hud, ShowsTheHeroAndFoldsOutOfTheWay) {
    See(Sandbox::kDemoCharacter);
    TakeErrand();
    const int16_t general = MetaTable<ModelObject>::ByName("赵云")->Id;
    sandbox.Push(SubEventCode::武将_HUD, {{1, general}, {2, int16_t{28}}, {3, uint8_t{70}}, {4, uint8_t{45}}});
    See("28");
    视图_属性提升提示::ShowMessage("攻击", 200, 320, false);
    视图_属性提升提示::ShowMessage("武将<color=orange>赵云</color>速度", 90, 86, false);
    // 86 less 90: a loss is shown with its sign.
    See("-4");
    Picture("hud");

    Tap("更多");
    See("所在服务器");
    Picture("hud_drawer");
    Press(Key::Escape);

    Tap("fold main");
    SeeNo("更多");
    Tap("fold tasks");
    SeeNo("日常·行侠仗义");
    See("任务");
    Picture("hud_folded");
    Tap("任务");
    See("日常·行侠仗义");
}

TEST_P(Hud, TalksToAnNpcAndWalksAway) {
    const Vec3 clerk = PlaceOf("荀主簿");
    StandAt(clerk - Vec3(0, 0, 8));
    TapFigure(clerk);
    See("朝廷正是用人之际");
    Picture("npc_menu");
    // A point 9 to the clerk's side and 5 towards the hero. The tap there sends the hero walking,
    // which closes the menu without a menu choice being sent.
    TapAt(Camera::Main()->Project(clerk - Vec3(9, 0, 5)));
    SeeNo("朝廷正是用人之际");
    EXPECT_FALSE(sandbox.Received(OperationEventCode::点击菜单));

    sandbox.Call("talk", {{1, "城门卫"}});
    Tap("请教江湖规矩");
    See("话不投机");
    Picture("npc_advice");
    Tap("记下了");
    SeeNo("话不投机");
}

TEST_P(Hud, AsksWhomATapMeant) {
    const Vec3 clerk = PlaceOf("荀主簿");
    StandAt(clerk - Vec3(0, 0, 8));
    const MmoClientItem visitor{.Id = ObjectId::FromNumber(777),
                                .Name = "过路书生",
                                .ModelTypeId = MetaTable<ModelObject>::ByName("男法师")->Id};
    // Half a unit aside and 1 in front of the clerk, close enough that a tap on one may mean
    // either, which is what brings up the picker.
    sandbox.Push(SubEventCode::Mmo_实例_添加,
                 {{1, visitor}, {2, List{}}, {3, MapManager::kHomeMapId}, {4, Vector{clerk.x + 0.5f, clerk.z - 1}}});
    // Waits for the avatar's binder too, as an entry in the manager alone does not show that the
    // figure is ready to be tapped.
    Await("the visitor", [&] {
        const auto avatar = MmoManager::Instance->Find(visitor.Id);
        return avatar && avatar->MyBinder;
    });
    TapFigure(clerk);
    See("过路书生");
    Picture("target_picker");
    Tap("交谈");
    See("朝廷正是用人之际");
}

TEST_P(Hud, OpensTheStoryAndFollowsItsFirstTask) {
    sandbox.Push(EventCode::OpenUiNode, {{1, "其他"}, {2, "初始剧情"}});
    See("烽烟四起");
    Frames(10);  // for the figures
    Picture("opening_1");
    Tap("点击继续");
    See("洛阳招贤");
    Frames(10);
    Picture("opening_2");
    Tap("点击启程");

    if (HasGuide()) {
        See("点击任务，就会自动前往目的地。");
        Pass(1);
        Picture("task_guide");
    }
    Tap("拜见荀主簿");
    // Tapping the task that the guide points at also sends the guide's acknowledgement.
    if (HasGuide()) AwaitRequest(OperationEventCode::新手指引_我知道了);
    See("可是为招贤榜而来");
    const std::vector<QRectF> skips = PlacesOf("跳过"), minimaps = PlacesOf("minimap");
    // Both lists must hold something before front() may be called on them.
    ASSERT_FALSE(skips.empty() || minimaps.empty());
    EXPECT_FALSE(skips.front().intersects(minimaps.front()));
    Tap("跳过");
    SeeNo("拜见荀主簿");
    See("打开礼包");
}

TEST_P(Hud, FollowsATaskToAnotherMapAndWorksThere) {
    sandbox.Call("story-step", {{1, 7}});
    Tap("帮阿桃采药");
    Tap("跳过");
    See("桃源村");
    // Cancelling breaks the work off and tells the server; the same task can then be started again
    // from the beginning.
    Tap("取消");
    AwaitRequest(OperationEventCode::任务进度条_终止);

    Tap("帮阿桃采药");
    Tap("跳过");
    See("采集黄芪");
    Pass(2);
    Picture("task_progress");
    See("赶走拦路山贼");
}

TEST_P(Hud, DropsATask) {
    TakeErrand();
    Tap("放弃");
    Tap("确定");
    SeeNo("日常·行侠仗义");
    EXPECT_FALSE(sandbox.Received(OperationEventCode::活动_调用));
}

TEST_P(Hud, WalksByTheMinimap) {
    StandAt({20, 0, 46});
    See("20,46");
    Tap("minimap");
    See("至虎牢关");
    Tap("map picture");
    const Vector goal = AwaitRequest(OperationCode::SetDestination).Read<Vector>(1);
    // The middle of the picture stands for the middle of the map, so the goal must lie within half
    // a unit of half the map's size.
    EXPECT_LT(Vector::Distance(goal, MapManager::Meta()->Size / 2), 0.5f);
    // The hero started at x = 20, so passing 28 shows at least 8 units of walking.
    Await("the hero to be on its way", [] { return HeroManager::Position()->x > 28; });
    Picture("minimap");

    Tap("蒲铁匠");
    See("好铁要百炼");
    SeeNo("至虎牢关");
}

TEST_P(Hud, TheMallsDotShinesUntilItsOffersHaveBeenSeen) {
    // Tests the instance first, since the dock may not exist yet when this is asked.
    const auto mall_dot = [] { return 视图_Dock::Instance && *视图_Dock::Instance->商城按钮红点; };
    Await("the mall's dot", mall_dot);
    Picture("dock_mall_dot");
    Tap("商城");
    See("招募令");
    Tap("close");

    // The next time the world is entered, only what still waits has a dot: today's draw, but not the mall.
    Launch();
    EnterWorld();
    Await("the draw's dot", [] { return 视图_Dock::Instance && *视图_Dock::Instance->抽奖按钮红点; });
    // Gives a late dot time to appear, so that its absence below means something.
    Frames(5);
    EXPECT_FALSE(mall_dot());
}

using FullDock = Journey;
VESK_IN_BOTH_ORIENTATIONS(FullDock);

TEST_P(FullDock, HasRoomForEveryFeature) {
    for (const DockEntry& entry : DockEntries()) {
        if (!entry.drawer) Screens::Node(entry.node);
    }
    EnterWorld();
    视图_Dock& dock = *视图_Dock::Instance;
    // needs points to a flag of the dock and is null for entries without a condition. Setting the
    // flags brings out the entries that wait for one.
    for (const DockEntry& entry : DockEntries()) {
        if (entry.needs) dock.*entry.needs = true;
    }
    // Five tasks with long names and texts, to crowd the list as far as the buttons.
    for (uint8_t id = 1; id <= 5; ++id)
        sandbox.Push(SubEventCode::TaskBarAdd,
                     {{1, id}, {3, "日常·一个很长很长的任务名字"}, {4, "到很远的地方去，找一位很难找的人"}, {5, true}});
    See("到很远的地方去");
    Picture("hud_full");

    // The buttons are looked up by name, and the name is printed on failure to tell which one
    // found no room.
    for (const auto* bar : {&dock.MainGroup, &dock.MenuGroup, &dock.LeftGroup, &dock.ControlGroup}) {
        for (const auto& button : *bar) EXPECT_TRUE(Sees(*button->Name)) << *button->Name;
    }
    Tap("福利");
    See("赞助");
    Picture("hud_full_drawer");
}

}  // namespace
}  // namespace vesk::test
