// Whatever stops a player on the way in says so, and leaves a way on.

#include "client/net/game_manager.h"
#include "client/ui/notices/top_message.h"
#include "foundation/text/rich_text.h"
#include "foundation/text/strings.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Obstacles = Journey;
VESK_IN_BOTH_ORIENTATIONS(Obstacles);

TEST_P(Obstacles, AWrongPasswordAndABan) {
    Type("账号", "demo");
    Type("密码", "guess-1");
    Tap("登录");
    See("用户名或密码错误");
    // The password just typed must not be readable on the screen, even after the refusal.
    EXPECT_FALSE(Sees("guess-1"));
    Picture("sign_in_refused");

    SignIn();
    // The ban falls after the sign-in, so it is "enter" that meets it. Once it is lifted, the same
    // button works without a new sign-in.
    sandbox.Ban("demo");
    Tap("enter");
    See("账号被禁用");
    sandbox.Ban("demo", false);
    Tap("enter");
    AwaitWorld();
    // Checked last because the token is known only after signing in. Neither it nor the mistyped
    // password may reach the log.
    for (const std::string& secret : {std::string("guess-1"), GameManager::Token()}) EXPECT_FALSE(log.Has(secret));
}

TEST_P(Obstacles, AClientThatIsTooOld) {
    sandbox.DemandNewerVersion();
    SignIn();
    Tap("enter");
    See("客户端更新");
    Picture("client_too_old");

    sandbox.DemandNewerVersion(false);
    Press(Key::Escape);
    Tap("enter");
    AwaitWorld();
}

TEST_P(Obstacles, ServicesThatCannotBeReached) {
    log.AllowErrors("asset");
    log.AllowErrors("未知错误");
    // All three routes fail from the start and are mended one by one, in the order in which the
    // player meets them: update, sign-in, server list.
    for (const char* route : {"/assets", "/loginV2", "/serversV3"}) sandbox.OverrideWeb(route, 503);
    See("更新失败");
    Picture("update_failed");
    sandbox.RestoreWeb("/assets");
    Tap("重试");

    Type("账号", "demo");
    Type("密码", Sandbox::kPassword);
    Tap("登录");
    See("登录失败,请检查用户名和密码(503)");
    sandbox.RestoreWeb("/loginV2");
    // Name and password are not typed again, so the form must keep them through a failed attempt.
    Tap("登录");
    Tap("close");
    Tap("enter");
    See("请先选择服务器");
    Tap("换区");
    Picture("server_list_empty");
    sandbox.RestoreWeb("/serversV3");
    Tap("重新获取");
    SeeNo("选择服务器");

    sandbox.GoSilent();
    Tap("enter");
    See("无法连接服务器");
    Picture("home_unreachable");
    sandbox.GoSilent(false);
    Tap("enter");
    AwaitWorld();
}

TEST_P(Obstacles, ASignInElsewhereReturnsToTheSignInSceneWithWhatTheServerLastSaid) {
    EnterWorld();
    sandbox.Kick();
    See("你的账号已在别处登录");
    sandbox.ClearRequests();
    EnterWorld();

    // Told at length a moment before: the sign-in's notice shows what its few lines hold.
    sandbox.Push(EventCode::OpenAlertPanelEvent, {{1, "你已被请出服务器。" + std::string(100'000, 'x')}, {2, "公告"}});
    sandbox.Kick();
    // The alert panel carries the same opening words, so text on the screen alone would not prove
    // that the notice has them. The view model is asked first.
    Await("the notice at the sign-in", [] {
        return TopMessageViewModel::Instance && TopMessageViewModel::Instance->Message->starts_with("你已被请出服务器");
    });
    See("你已被请出服务器");
    // Counted in code points, since each Chinese character takes three bytes in UTF-8. The message
    // has 9 + 100,000 of them, and the notice holds exactly one more than the limit.
    EXPECT_EQ(ToUtf32(*TopMessageViewModel::Instance->Message).size(), kLongestShownNotice + 1);
    Picture("kicked_after_an_alert");
}

}  // namespace
}  // namespace vesk::test
