#include "engine/platform/preferences.h"
#include "shared/codes/codes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using AdminPanel = Journey;
VESK_IN_BOTH_ORIENTATIONS(AdminPanel);

TEST_P(AdminPanel, AGameMasterWatchesTheCountsSendsAnItemMutesAndKicksAndCommandsARobot) {
    SignIn("admin");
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
    other.Send(OperationEventCode::频道_发送消息, {{1, ChatChannelTypeCode::世界}, {2, std::string("还能说话吗")}});
    EXPECT_EQ(other.AwaitToast(), "你已被禁言");

    Tap("踢人");
    EXPECT_EQ(other.Await(EventCode::OpenAlertPanelEvent)[1], Value("你已被管理员踢下线"));
    other.AwaitEnd();
    See("柳如烟已被踢下线");

    Tap("机器人");
    See("机甲二号");
    Tap("机甲二号");
    Tap("下线");
    See("机甲二号已下线");
    Picture("admin_robots");
}

TEST_P(AdminPanel, AnAccountThatIsNoGameMasterHasNoEntryWithAdministratorModeLeftOn) {
    Preferences::SetInt("AdminModel", 1);
    EnterWorld("demo");
    Tap("更多");
    See("设置");
    SeeNo("管理");
    EXPECT_EQ(Preferences::GetInt("AdminModel"), 0);
}

}  // namespace
}  // namespace vesk::test
