/*
 * Plays through the screens around the game proper: settings, client updates, the announcement,
 * help, sharing and community activities. The tests work the client through its visible labels,
 * while the sandbox plays the server and can change its answers midway. Outcomes are read from the
 * screen, from the requests sent, or from files in the test's own directory. Where something must
 * outlast a session or be picked up at the start, the client is launched again in the middle of
 * the test.
 */
#include "client/startup/system/settings.h"
#include "client/startup/system/share.h"
#include "foundation/files/files.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

struct System : Journey {
    /// A package that fails its check is deleted at once, so a file that stays has passed.
    void AwaitCheckedPackage() {
        const std::filesystem::path package = directory.Path() / "android.apk";
        Await("the package", [&] { return exists(package); });
        // These are the bytes behind the "2.56 MB" in the dialogs, counted in decimal megabytes.
        // The size is read as soon as the name exists, so the file must appear there whole.
        EXPECT_EQ(file_size(package), 2'560'000u);
    }
};
VESK_IN_BOTH_ORIENTATIONS(System);

TEST_P(System, SettingsSurviveARestart) {
    EnterWorld();
    Tap("设置");
    See(DateTime::Now().ToString("yyyy年"));
    Picture("settings");
    Tap("music switch");
    Tap("effect switch");
    Tap("crowd");  // in the middle
    See("10 人");
    // Clearing the cache before the restart shows that the settings are not swept away with it.
    Tap("清空缓存");
    See("操作成功");

    Launch();
    EnterWorld();
    Tap("设置");
    See("10 人");
    const 视图_系统设置& settings = *视图_系统设置::Instance;
    // Music and effects were each switched once, sound not at all, so a mix-up between the stored
    // switches would show here.
    EXPECT_FALSE(settings.EnableMusic);
    EXPECT_TRUE(settings.EnableSound);
    EXPECT_FALSE(settings.EnableEffect);
    Picture("settings_changed");
}

TEST_P(System, ARefusedClientDownloadsItsUpdate) {
    sandbox.DemandNewerVersion();
    SignIn();
    Tap("enter");
    See("2.56 MB");
    // The status stays 200, so the download itself succeeds and only the check of the content can
    // refuse it.
    sandbox.OverrideWeb("/android.apk", 200, "something else");
    Tap("下载安卓版");
    See("安装包校验失败");
    Picture("client_update_refused");

    sandbox.RestoreWeb("/android.apk");
    Tap("下载安卓版");
    AwaitCheckedPackage();
}

TEST_P(System, UpdatesAreOfferedInTheSettings) {
    EnterWorld();
    Tap("设置");
    Tap("检查更新");
    See("当前已是最新版本");
    sandbox.Call("offer-update");
    Tap("检查更新");
    See("开放虎牢关");
    See("2.56 MB");
    SeeNo("当前已是最新版本");
    Picture("client_update");
    Press(Key::Escape);

    // This button looks for a release, not for the update just offered, so it still reports that
    // nothing is newer.
    Tap("升级正式版");
    See("当前已是最新版本，无需升级");
    SeeNo("立即升级");
    Picture("release_upgrade_up_to_date");

    // A newer release, as the next update's settings announce it.
    const std::string settings = ReadFile(sandbox.SettingsFile()).value();
    // The section is appended to the whole old text, so the other settings stay. The launch that
    // follows lets the client start with the new value.
    WriteFileAtomically(sandbox.SettingsFile(), settings + "\n[GameSettings]\nClientVersion = 1\n");
    Launch();
    EnterWorld();
    Tap("设置");
    Tap("升级正式版");
    See("1.1.0");
    See("2.56 MB");
    Picture("release_upgrade");
    Tap("立即升级");
    AwaitCheckedPackage();
}

TEST_P(System, TheAnnouncementGreetsWhoeverSignsIn) {
    Type("账号", "demo");
    Type("密码", Sandbox::kPassword);
    Tap("登录");
    // One wait for both, because the greeting leaves by itself and could be gone while the
    // announcement is still awaited.
    Await("the greeting over the announcement", [&] { return Sees("欢迎回来") && Sees("新服开启公告"); });
    const std::vector<QRectF> titles = PlacesOf("公告"), greetings = PlacesOf("欢迎回来");
    // Calling front() on an empty vector is undefined, so the test has to stop here, not merely
    // record a failure.
    ASSERT_FALSE(titles.empty() || greetings.empty());
    EXPECT_FALSE(greetings.front().intersects(titles.front()));
    Picture("announcement_greeting");
    SeeNo("欢迎回来");
    Picture("announcement");
    Tap("我知道了");
    SeeNo("新服开启公告");
    See("enter");
}

TEST_P(System, AdviceLeadsToTheHelpCentre) {
    sandbox.Call("level", {{1, 30}}, Sandbox::kDemoCharacter);
    EnterWorld();
    Tap("变强");
    See("官方玩家群");
    Picture("stronger");
    TapBeside("研读攻略", "前往");
    See("帮助中心");
    Tap("入门");
    Tap("行走");
    See("点击地面");
    Picture("help");

    Press(Key::Escape);
    Tap("加入QQ群");
    AwaitRequest(OperationEventCode::申请加入QQ群);
}

TEST_P(System, TheInvitationIsSharedAsAPicture) {
    EnterWorld();
    Tap("分享");
    // The code is filled in after the panel opens, and a picture taken earlier could lack it.
    Await("the QR code", [] { return !视图_分享界面::Instance->QrImage->empty(); });
    Picture("share");
    Tap("朋友圈");
    const std::filesystem::path picture = directory.Path() / "velnshare.jpg";
    Await("the picture", [&] { return exists(picture); });
    // A JPEG begins with the bytes FF D8. A file that cannot be read becomes an empty string and
    // fails the expectation.
    EXPECT_TRUE(ReadFile(picture).value_or("").starts_with("\xFF\xD8"));
}

TEST_P(System, CommunityActivitiesAskForAPlatformAccountWhichABindingGives) {
    EnterWorld();
    Tap("更多");
    Tap("社区活动");
    See("1286 人点赞");
    Picture("community");
    TapBeside("洛阳风物摄影会", "参加");
    See("请先登录或绑定TapTap");
    // The client asks the server even when no platform account is bound.
    EXPECT_EQ(AwaitRequest(OperationEventCode::活动_Tap_调用), (ParameterTable{{1, 3}, {2, ""}}));

    // One Escape for the activities and one for the drawer they were opened from.
    Press(Key::Escape);
    Press(Key::Escape);
    Tap("设置");
    Tap("绑定TapTap");
    Tap("确定");
    See("绑定成功");
    Press(Key::Escape);
    Tap("更多");
    Tap("社区活动");
    TapBeside("洛阳风物摄影会", "参加");
    See("已参加「洛阳风物摄影会」");
    See("518 人点赞");
}

}  // namespace
}  // namespace vesk::test
