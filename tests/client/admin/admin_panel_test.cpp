/*
 * Drives the admin panel through its commands and through server pushes, then compares the exact
 * requests that went out or the state that the panel holds. Taking the server's requests also
 * empties its record, so each comparison covers what has happened since the last one. The waypoint
 * filter at the end is a plain function and is tested without the panel.
 */
#include "client/admin/admin_panel.h"

#include "client/admin/register.h"
#include "client/ui/framework/battle_state.h"
#include "engine/platform/preferences.h"
#include "shared/meta/rows/characters.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using Tab = 视图_管理员面板::AdminPageTab;

struct AdminPanelTest : ScreenTest {
    AdminPanelTest() : ScreenTest({RegisterAdmin}) {
        // The `screen` member is initialised before this body runs, so the panel is loaded before
        // the row exists, and Take() then drops any requests that the loading made.
        tables.Add(CharacterObject{.Id = 1});
        server.Take();
    }

    static Value Robot(int64_t id, uint8_t character, const std::string& name) {
        // The tests below see key 1 again as the target of a robot command, key 2 as the character
        // row to look up, key 3 as the title and key 5 as the power.
        return ParameterTable{{1, ObjectId::FromNumber(id)},
                              {2, character},
                              {3, name},
                              {4, int32_t{20}},
                              {5, int32_t{900}},
                              {6, true},
                              {7, int32_t{500}}};
    }
    void PushRobots(List robots) { server.Push(SubEventCode{3615}, {{1, robots}}); }
    // Finds the command by its name, so that a table of cases can hold commands as text. std::get
    // throws if the member is of another kind.
    void Execute(std::string_view name) { std::get<Command*>(screen.FindMember(name)->Read())->Execute(); }

    视图_管理员面板& screen = Load<视图_管理员面板>();
};

TEST_F(AdminPanelTest, ShowingAsksForTheCountsAtOnceAndEverySecondUntilItHides) {
    OpenNode("其他", "管理员面板");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3600})});
    // Slightly more than a second, so one further request is due and not two.
    StepSeconds(1.05);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3600})});

    server.Push(SubEventCode{3600}, {{1, int32_t{12}}, {2, int32_t{5}}});
    // The push carries two counts. The third is expected to be 0, not 12 − 5 = 7.
    EXPECT_EQ(std::tuple(*screen.TotalActor, *screen.OnlineActor, *screen.OfflineActor), std::tuple(12, 5, 0));

    screen.View->Hide(/*instant=*/true);
    StepSeconds(3);
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(AdminPanelTest, EachCommandSendsItsCodeWithItsArguments) {
    // Set once for all the cases: each command has to pick out the fields that it needs and leave
    // the others out of its request.
    screen.PlayerId = 42;
    screen.PropName = "黄芪";
    screen.PropAmount = 3;
    screen.BattleId = 100;
    screen.服务器名 = "一区";
    screen.组名 = "甲组";
    screen.RobotName = "铁甲";
    screen.RobotType = 2;
    const struct {
        const char* command;
        int16_t code;
        ParameterTable arguments;
    } cases[] = {
        {"发送道具", 3601, {{1, int32_t{42}}, {2, std::string("黄芪")}, {3, int32_t{3}}}},
        {"管理员_禁言", 3636, {{1, int32_t{42}}}},
        {"管理员_解除封号", 3639, {{1, int32_t{42}}}},
        {"管理员_踢人", 3640, {{1, int32_t{42}}}},
        {"解锁战斗", 3634, {{1, int32_t{42}}}},
        {"模拟战斗", 3611, {{1, int16_t{100}}}},
        {"辅助上架", 3683, {{1, std::string("一区")}, {2, std::string("甲组")}}},
        {"测试断开", 3403, {}},
        {"周日晚上9点", 3609, {}},
        {"刷新签到", 3108, {}},
        {"创建机器人", 3614, {{1, std::string("铁甲")}, {2, uint8_t{2}}}},
        {"机器人移动", 3620, {}},
    };
    for (const auto& c : cases) {
        Execute(c.command);
        EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{c.code}, c.arguments)}) << c.command;
    }
    // Kept out of the table, where each case expects one request, because this command must send
    // none.
    Execute("测试充值");
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(AdminPanelTest, AFreeFormCodeIsASigned16BitNumberAndGoesOnTheConnectionAsked) {
    // With both connections up, silence below means that the text was turned down, not that there
    // was nobody to send to.
    ConnectSiege();
    screen.PlayerId = 7;
    // No digits, a space between digits, values outside −32768 to 32767, and a fraction: none may
    // be cut down to a number that gets sent.
    for (const char* text : {"", "abc", "36 11", "40000", "-32769", "1.5"}) {
        screen.子请求输入 = text;
        Execute("发送子请求");
        Execute("发送攻城战子请求");
        EXPECT_EQ(server.Take(), Requests{}) << text;
        EXPECT_EQ(siege_server.Take(), Requests{}) << text;
    }
    // Spaces around the number are accepted, unlike the one inside "36 11".
    screen.子请求输入 = " 3611 ";
    Execute("发送子请求");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3611}, {{1, int32_t{7}}})});
    screen.子请求输入 = "-1";
    Execute("发送攻城战子请求");
    EXPECT_EQ(siege_server.Take(), Requests{Request(OperationEventCode{-1}, {{1, int32_t{7}}})});
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(AdminPanelTest, OnlyTheRobotTabAsksForTheRobotsAndAnUnknownTabIsTheHomeTab) {
    const struct {
        const char* name;
        Tab tab;
        // A tab can be given by its name or its number, so "1" is the robot tab, while "9" fits no
        // tab. 联赛 stands before 别处 so that the fall back to the home tab shows as a change.
        bool asks;
    } cases[] = {{"机器人", Tab::机器人, true}, {"联赛", Tab::联赛, false}, {"1", Tab::机器人, true},
                 {"首页", Tab::首页, false},    {"联赛", Tab::联赛, false}, {"别处", Tab::首页, false},
                 {"9", Tab::首页, false}};
    for (const auto& c : cases) {
        screen.ClickPageTab.Execute(std::string(c.name));
        EXPECT_EQ(*screen.PageTab, c.tab) << c.name;
        EXPECT_EQ(server.Take().size(), c.asks ? 1u : 0u) << c.name;
    }
}

TEST_F(AdminPanelTest, TheLastRobotPickedStaysTheTargetAfterANewList) {
    Execute("机器人上线");
    EXPECT_EQ(server.Take(), Requests{}) << "no robot picked yet";

    PushRobots({Robot(1, 1, "甲"), Robot(2, 99, "无此角色"), Robot(3, 1, "<b>乙</b>")});
    // Only character 1 has a row, so robot 2 is logged and left out, and index 1 is now robot 3.
    ASSERT_EQ(screen.RobotList.size(), 2u);
    EXPECT_EQ(log.TakeErrors("角色未找到:99"), 1u);
    // The name's markup must appear as plain characters and not style the title.
    EXPECT_EQ(*screen.RobotList[1]->Title, Literal("<b>乙</b>"));
    EXPECT_EQ(*screen.RobotList[1]->Power, 900);
    screen.RobotList[1]->ClickCommand.Execute();
    screen.RobotList[0]->ClickCommand.Execute();
    EXPECT_TRUE(screen.RobotList[0]->Selected);
    EXPECT_FALSE(screen.RobotList[1]->Selected);

    PushRobots({Robot(3, 1, "乙")});
    // Robot 1 is missing from the new list, so nothing is selected, yet the command below still
    // goes to it: the target is held apart from the list's entries.
    EXPECT_FALSE(screen.RobotList[0]->Selected);
    Execute("机器人通天塔加层");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3629}, {{1, ObjectId::FromNumber(1)}})});

    server.Push(SubEventCode{3615});
    EXPECT_EQ(screen.RobotList.size(), 1u) << "a push without its list changes nothing";
    // An empty list clears the robots, unlike a missing one.
    PushRobots({});
    EXPECT_EQ(screen.RobotList.size(), 0u);
}

TEST_F(AdminPanelTest, AForcedOfflinePushDisconnects) {
    server.Push(SubEventCode{3403});
    EXPECT_FALSE(server.IsConnected());
}

TEST_F(AdminPanelTest, TheSwipesSpeakOnlyForAGameMasterOutOfBattle) {
    const auto swipe = [&] {
        screen.Gestures.向上滑动.Execute();
        return log.Has("向上滑动");
    };
    Preferences::SetInt("GameManager", 0);
    EXPECT_FALSE(swipe());
    Preferences::SetInt("GameManager", 1);
    BattleState::IsBattleActive = true;
    EXPECT_FALSE(swipe());
    BattleState::IsBattleActive = false;
    // The one swipe that should be logged comes last, so its line can't be mistaken for one from
    // the silent cases.
    EXPECT_TRUE(swipe());
}

TEST(Waypoints, KeepTheFirstNodeAndThoseFiveUnitsOnAndDropANearEnd) {
    // Distances count from the last point kept. (3, 4) is about 4.2 from the first and goes; (0,
    // 6) is 5 away and stays, though only 3.6 from the dropped node. (4, 3.5) is about 4.7 from
    // that and goes, (12, 1) is 13 away and stays, and (14, 1) is dropped although it ends the
    // path. The first node's 0.0004 comes out as 0.
    const Vec2 nodes[] = {{0.0004f, 1}, {3, 4}, {0, 6}, {4, 3.5f}, {12, 1}, {14, 1}};
    const ArrayList<Vector> points = Waypoints(nodes);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(std::tuple(points[0].X, points[0].Y, points[0].Z), std::tuple(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(std::tuple(points[1].X, points[1].Y), std::tuple(0.0f, 6.0f));
    EXPECT_EQ(std::tuple(points[2].X, points[2].Y), std::tuple(12.0f, 1.0f));
    EXPECT_TRUE(Waypoints({}).empty());
}

}  // namespace
}  // namespace vesk::test
