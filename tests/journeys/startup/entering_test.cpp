// The roads from the launch to the world.

#include "client/net/game_manager.h"
#include "client/platform/stand_ins/game_platform.h"
#include "client/startup/home/home.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/startup/scenes/update_screen.h"
#include "shared/meta/rows/characters.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

using Entering = Journey;
VESK_IN_BOTH_ORIENTATIONS(Entering);

TEST_P(Entering, ASecondStartDownloadsNothingAndKeepsTheSignIn) {
    See("更新完毕");
    // Proves that the first start had something to fetch. Without it, the empty "/assets" list
    // after the second launch would prove nothing.
    EXPECT_GT(*视图_更新进度::Instance->TotalDownloadSize, 0);
    EXPECT_EQ(*视图_更新进度::Instance->Progress, 1);
    Picture("update");
    See("欢迎主公");
    Picture("sign_in");
    SignIn();
    Picture("home");
    Tap("enter");
    See("加载配置");
    Picture("home_loading");
    AwaitWorld();

    // Forgets the first start's downloads and sign-in, so that the expectations below judge the
    // second launch alone.
    sandbox.ClearRequests();
    Launch();
    EnterWorld();
    EXPECT_EQ(*GameManager::PlayerName, Sandbox::kDemoCharacter);
    EXPECT_THAT(sandbox.WebRequests("/assets"), IsEmpty());
    EXPECT_THAT(sandbox.WebRequests("/loginV2"), IsEmpty());
}

TEST_P(Entering, ANewcomerRegistersAndCreatesACharacter) {
    Tap("手机注册");
    See("请确认阅读并同意隐私协议");
    Tap("我已阅读并同意隐私协议");
    // The consent is given once and the form is opened twice, so the tick must outlast the
    // cancelled form.
    Tap("手机注册");
    Tap("取消");
    Tap("手机注册");
    Type("手机号", "13800000000");
    Tap("获取验证码");
    See("验证码发送成功");
    Type("验证码", Sandbox::kSmsCode);
    Picture("registration");
    Tap("注册并登录");
    ReachHome();
    Tap("换区");
    See("尚无角色");
    Press(Key::Escape);
    Tap("enter");

    See("燕云客");
    Picture("character_creation");
    // Going back must leave the way open: the second "enter" leads to the creation screen again.
    Tap("返回");
    ReachHome();
    Tap("enter");
    Tap("法师");
    Tap("女");
    See("云梦泽畔");
    Type("名字", Sandbox::kDemoCharacter);
    Tap("创建角色");
    See("这个名字已有人使用");
    // Only the name is typed again. The class and sex chosen before the refusal must still stand,
    // which the CharacterMeta check at the end confirms.
    Type("名字", "洛水清");
    Picture("character_creation_named");
    Tap("创建角色");
    AwaitWorld();
    EXPECT_EQ(*GameManager::PlayerName, "洛水清");
    EXPECT_EQ(GameManager::CharacterMeta->CharacterName, "云梦仙");
}

TEST_P(Entering, AReturningPlayerPicksAServerAndACharacter) {
    SignIn("heroes");
    Tap("换区");
    Tap("掌上江山");
    Picture("server_list");
    Tap("长坂雄风");
    // The list must be gone first, or the next line could find the server's name in the list
    // instead of on the home screen.
    SeeNo("选择服务器");
    See("长坂雄风");
    Tap("换区");
    Tap("已有角色");
    EXPECT_FALSE(Sees("管理员专用"));
    Picture("server_list_characters");
    Tap("桃园结义");
    Tap("enter");

    See("选择角色");
    Picture("character_select");
    // The characters' rows share one button label, so the button is found by the name beside it.
    TapBeside("听松子", "选择");
    Tap("enter");
    AwaitWorld();
    EXPECT_EQ(*GameManager::PlayerName, "听松子");
}

TEST_P(Entering, ThePlatformSignInPassesTheGateUnlessItIsAMinors) {
    Tap("TapTap 登录");
    ReachHome();
    auto& kit = dynamic_cast<AntiAddictionStandIn&>(AntiAddiction::Get());
    kit.Verdict = AntiAddiction::kMinorOutOfHours;
    Tap("enter");
    See("未成年玩家当前无法进行游戏");
    Picture("real_name_minor");
    // The refusal comes from the client itself, before the game server is asked to authenticate
    // anyone.
    EXPECT_FALSE(sandbox.Received(OperationCode::Auth));

    kit.Verdict = AntiAddiction::kMayPlay;
    Tap("enter");
    Type("名字", "过路人");
    Tap("创建角色");
    AwaitWorld();
    EXPECT_THAT(kit.Calls, Contains("EnterGame"));

    Launch();
    EnterWorld();
    EXPECT_EQ(*GameManager::PlayerName, "过路人");
}

TEST_P(Entering, GuestsAreToldWhyTheyCannotEnter) {
    Tap("快速游戏");
    ReachHome();
    See("此账号无法完成实名认证");
    Picture("home_guest");
    Tap("enter");
    See("还不能进入游戏");
    Picture("home_guest_entering");
    // Nothing is tapped to dismiss the notice, so it has to go away by itself.
    SeeNo("还不能进入游戏");

    // A password is the way on.
    Tap("设定密码");
    Type("用户名", "wanderer");
    Type("新密码", Sandbox::kPassword);
    Type("再确认", Sandbox::kPassword);
    Picture("set_password");
    Tap("确认修改");
    See("wanderer");
    Tap("退出登录");
    Tap("微信登录");
    See("微信玩家");
    See("此账号无法完成实名认证");
    Tap("退出登录，换个方式");
    // The former guest now signs in by name and password, and "enter" leads to the naming of a
    // character where it was refused before.
    Type("账号", "wanderer");
    Type("密码", Sandbox::kPassword);
    Press(Key::Return);
    Tap("版本");
    See("1.0.0");
    Picture("version");
    Press(Key::Escape);
    Tap("enter");
    See("给角色起个名字");
}

TEST_P(Entering, ThePlatformAccountIsBoundFromTheSettings) {
    EnterWorld();
    Tap("设置");
    Tap("绑定TapTap");
    See("确认要操作吗");
    Picture("bind_platform_account");
    Tap("确定");
    See("绑定成功");
}

}  // namespace
}  // namespace vesk::test
