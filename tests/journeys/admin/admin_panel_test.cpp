/*
 * Plays the game master's tools from both ends: taps on the client's panel, the requests that the
 * sandbox server receives, and a second BareClient that shows what the other player is told. One
 * test turns this round, with the bare client as game master and the full client as the one thrown
 * out. The path tool is checked by counting its uploads, so the places where requests are cleared
 * matter.
 */
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/map/map_manager.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "foundation/text/strings.h"
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using AdminPanel = Journey;
VESK_IN_BOTH_ORIENTATIONS(AdminPanel);

TEST_P(AdminPanel, AGameMasterWatchesTheCountsSendsAnItemMutesAndKicksAndCommandsARobot) {
    SignIn("admin");
    // The long press turns on administrator mode before the world is entered. The path tool's test
    // sets the AdminModel preference instead.
    LongPress("scenery");
    See("管理模式");
    Tap("enter");
    AwaitWorld();
    BareClient other(sandbox, "friend");
    const int32_t number = sandbox.Find(Sandbox::kFriendCharacter).number;

    Tap("更多");
    Tap("管理");
    See("管理员面板");
    AwaitRequest(OperationEventCode::管理员_获取在线人数);
    // Drops what was asked up to now, so that 2.1 seconds at one request a second must give at
    // least two new ones.
    sandbox.ClearRequests();
    Pass(2.1f);
    EXPECT_GE(sandbox.Requests(OperationEventCode::管理员_获取在线人数).size(), 2u) << "one a second";
    Picture("admin_panel");

    Type("player number", std::to_string(number));
    Type("prop name", "黄芪");
    Type("prop amount", "3");
    Tap("发送道具");
    See("已向柳如烟发送黄芪×3");
    EXPECT_EQ(other.AwaitToast(), "管理员赠送了你黄芪×3");

    Tap("禁言");
    EXPECT_EQ(other.AwaitToast(), "你已被管理员禁言");
    // The bare client has no screen that could hold the message back, so the refusal comes from
    // the server.
    other.Send(OperationEventCode::频道_发送消息, {{1, ChatChannelTypeCode::世界}, {2, std::string("还能说话吗")}});
    EXPECT_EQ(other.AwaitToast(), "你已被禁言");

    Tap("踢人");
    EXPECT_EQ(other.Await(EventCode::OpenAlertPanelEvent)[1], Value("你已被管理员踢下线"));
    other.AwaitEnd();
    See("柳如烟已被踢下线");

    // A robot put online stands beside the game master, in the world that everyone there sees, and leaves it again.
    Tap("机器人");
    See("机甲二号");
    Tap("机甲二号");
    Tap("上线");
    See("机甲二号已上线");
    Picture("admin_robots");
    const ObjectId robot = sandbox.Find("机甲二号").id;
    // Each Escape closes one window, and the wait after it makes sure that the next one reaches
    // the window beneath.
    Press(Key::Escape);
    SeeNo("管理员面板");
    Press(Key::Escape);
    SeeNo("进入跨服");
    SeeNo("机甲二号已上线");
    // The avatar can be found before its model is there, so each link is tested before the picture
    // is taken.
    Await("the robot beside the hero", [&] {
        const auto avatar = MmoManager::Instance->Find(robot);
        return avatar && avatar->MyBinder && avatar->MyBinder->ModelBox->Model;
    });
    Picture("admin_robot_in_world");
    Tap("更多");
    Tap("管理");
    Tap("机器人");
    Tap("机甲二号");
    Tap("下线");
    See("机甲二号已下线");
    Await("the robot gone", [&] { return !MmoManager::Instance->Find(robot); });
}

TEST_P(AdminPanel, AKickedOrBannedPlayerIsToldTheGameMastersWordsOnTheSignInScene) {
    EnterWorld();
    BareClient admin(sandbox, "admin");
    const int32_t number = sandbox.Find(Sandbox::kDemoCharacter).number;
    const auto on_the_sign_in_scene = [] { return Contains(Scene::Name(), "Level1"); };

    admin.Send(OperationEventCode::管理员_踢人, {{1, number}});
    Await("the sign-in scene", on_the_sign_in_scene);
    See("你已被管理员踢下线");
    // The lost connection must not be explained as a sign-in elsewhere too.
    SeeNo("你的账号已在别处登录");
    Picture("kicked_by_game_master");

    // Entering again also shows that a kick, unlike the ban that follows, leaves the account
    // usable.
    EnterWorld();
    admin.Send(OperationEventCode::管理员_封号, {{1, number}});
    Await("the sign-in scene", on_the_sign_in_scene);
    See("你的账号已被管理员封禁");
    SeeNo("你的账号已在别处登录");
}

TEST_P(AdminPanel, ThePathToolUploadsARouteToEveryBlockOfASmallMapAndStopsWhenThePanelHides) {
    constexpr uint8_t kDrillGround = 30;
    // 16 columns by 12 rows make 192 blocks, with keys of map, column and row from 30_0_0 to
    // 30_15_11.
    constexpr size_t kBlocks = 16 * 12;
    Preferences::SetInt("AdminModel", 1);
    EnterWorld("admin");
    sandbox.Call("transport", {{1, kDrillGround}});
    Await("the drill ground", [] { return MapManager::Meta() && MapManager::Meta()->Id == kDrillGround; });
    Frames(5);
    const auto uploads = [&] { return sandbox.Requests(OperationEventCode::管理员_生成一条路径).size(); };

    Tap("更多");
    Tap("管理");
    ScrollTo("计算路径");
    Tap("计算路径");
    Await("a few routes", [&] { return uploads() >= 3; });
    Tap("close");
    const size_t stopped_at = uploads();
    Pass(1);
    EXPECT_EQ(uploads(), stopped_at) << "hiding the panel stops the tool";
    // With all 192 sent, the count would stand still anyway and prove nothing about the hiding.
    EXPECT_LT(stopped_at, kBlocks);

    sandbox.ClearRequests();
    Tap("更多");
    Tap("管理");
    Pass(0.5f);
    EXPECT_EQ(uploads(), 0u) << "showing it again restarts only the counts";
    ScrollTo("计算路径");
    Tap("计算路径");
    Await("every block's route", [&] { return uploads() >= kBlocks; });
    // Leaves time for a surplus upload to arrive, so that the next check means exactly one for
    // each block.
    Pass(0.5f);
    EXPECT_EQ(uploads(), kBlocks);
    const ParameterTable first = sandbox.Requests(OperationEventCode::管理员_生成一条路径).front();
    EXPECT_EQ(first[1], Value(std::string("30_0_0")));
    EXPECT_EQ(first[2], Value(kDrillGround));

    // Asks the sandbox what it kept, since the count above tells just what was sent.
    const ParameterTable routes = sandbox.Call("routes");
    const auto keys = routes.Read<std::vector<std::string>>(1);
    EXPECT_EQ(keys.size(), kBlocks);
    EXPECT_NE(std::ranges::find(keys, "30_15_11"), keys.end());
    Picture("admin_paths");
}

TEST_P(AdminPanel, AnAccountThatIsNoGameMasterHasNoEntryWithAdministratorModeLeftOn) {
    // Set before signing in, as if a game master had used this device; entering with a plain
    // account must put it back to 0.
    Preferences::SetInt("AdminModel", 1);
    EnterWorld("demo");
    Tap("更多");
    See("设置");
    SeeNo("管理");
    EXPECT_EQ(Preferences::GetInt("AdminModel"), 0);
}

}  // namespace
}  // namespace vesk::test
