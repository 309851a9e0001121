/*
 * Drives the settings screen and the share screen through their commands and properties, and
 * checks what comes out in preferences, sound volumes, server requests and toasts. Settings binds
 * to the screen that the SystemTest world has built, and Sharing adds the share screen of the same
 * world. Requests and toasts are taken from a queue, so an expectation sees what has come since
 * the last take; SystemTest has already taken the opening requests. A test that destroys or leaves
 * the screen has to go on through Load or Instance.
 */
#include "client/startup/system/settings.h"

#include "client/services/platform_account.h"
#include "client/startup/system/share.h"
#include "client/ui/framework/battle_state.h"
#include "tests/client/startup/system/system_test.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;
using testing::ElementsAre;

// The reference is bound once, after the base class has built the screens, and is not valid after
// the screen's object is destroyed.
struct Settings : SystemTest {
    视图_系统设置& screen = *视图_系统设置::Instance;
};

// The bars are in decibels: -6 gives 10^(-6/20), about 0.5. The minimum is a special case that
// must give exactly 0.
TEST_F(Settings, ALevelIsSilentAtItsMinimumOrWhileItsSwitchIsOff) {
    const std::tuple<SoundChannel, Property<float>&, float, Command&, const char*> channels[] = {
        {SoundChannel::Music, screen.MusicBar, screen.MusicMin, screen.ClickMusicCommand, "MusicStatus"},
        {SoundChannel::Effects, screen.SoundBar, screen.SoundMin, screen.ClickSoundCommand, "SoundStatus"}};
    for (const auto& [channel, bar, minimum, click, key] : channels) {
        // This refers to the entry in the map, so later changes by the screen show without another
        // lookup.
        const float& volume = sound.volumes.at(channel);
        EXPECT_GT(volume, 0.2f);
        bar = minimum;
        EXPECT_EQ(volume, 0);
        bar = -6;
        EXPECT_NEAR(volume, 0.5f, 0.01f);
        // Switching off leaves the bar at -6, which is why the second click brings back 0.5.
        click.Execute();
        EXPECT_EQ(volume, 0);
        // The default of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(Preferences::GetInt(key, -1), 0);
        click.Execute();
        EXPECT_NEAR(volume, 0.5f, 0.01f);
        EXPECT_EQ(Preferences::GetInt(key, -1), 1);
    }
}

TEST_F(Settings, TheNextWorldStartsWithWhatWasStored) {
    EXPECT_EQ(*screen.MmoBar, 20);
    screen.MmoBar = 7.5f;
    screen.ClickEffectCommand.Execute();
    screen.ClickSoundCommand.Execute();
    screen.MusicBar = -1;
    EXPECT_EQ(Preferences::GetFloat("MmoBarCount"), 7.5f);
    EXPECT_EQ(Preferences::GetInt("EnableEffect", -1), 0);

    screen.Object().Destroy();
    // With the map emptied, at() throws below unless the new screen sets both volumes itself while
    // it loads.
    sound.volumes.clear();
    const auto& next = Load<视图_系统设置>();
    EXPECT_EQ(*next.MmoBar, 7.5f);
    EXPECT_FALSE(next.EnableEffect);
    EXPECT_EQ(sound.volumes.at(SoundChannel::Effects), 0);
    EXPECT_NEAR(sound.volumes.at(SoundChannel::Music), 0.25f, 0.01f);
}

// Opening the node asks for the server's time. The answer ends in second 10, and 1.1 seconds leave
// room for one tick to 11.
TEST_F(Settings, TheClockRunsOnFromTheServersTime) {
    OpenNode("其他", "系统设置");
    EXPECT_EQ(server.Take(), Requests{Request(系统_服务器时间)});
    server.Push(SubEventCode::系统_服务器时间, {{1, DateTime(2024, 3, 5, 8, 9, 10)}});
    EXPECT_TRUE(StepUntil([&] { return screen.RemainString == "2024年03月05日08:09:11"; }, 1.1));
}

TEST_F(Settings, AfterUnstickingAReconnectEntersWithTheSameCharacter) {
    Assets::AddScene("Level3", [](SceneObject&) { GameManager::SelectedPlayerId = 0; });
    HeroIdentity::PlayerId = 9;
    screen.解决卡机.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(系统_解决卡机)});
    Step(3);
    // The world has been left here, so the fixture's screen reference must not be used any more.
    EXPECT_FALSE(视图_系统设置::Instance);

    // Character 8 is listed before 9, so a request for 9 shows that the earlier character was kept
    // and not the first in the list taken.
    server.Respond(OperationCode::Auth, {{1, List{ParameterTable{{1, 8}}, ParameterTable{{1, 9}}}}});
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode::EnterGame, {{1, 9}})});
}

TEST_F(Settings, ClearingTheCacheAlsoSignsOutOfThePlatform) {
    struct Account : PlatformAccount {
        void Logout() override { ++logouts; }
        int logouts = 0;
    };
    const auto account = std::make_shared<Account>();
    PlatformAccount::Current = account;
    screen.清空缓存.Execute();
    EXPECT_EQ(account->logouts, 1);
    EXPECT_THAT(TakeToasts(), ElementsAre("操作成功"));
}

// Pages and pictures go into one list, each with its scene's number, so a single expectation
// covers their order too.
struct RecordingShare : WechatShare {
    bool WeixinShare(const Page& page, ShareScene scene) override { return Note(page.url, scene); }
    bool WeixinShareImage(const std::filesystem::path& image, ShareScene scene) override {
        return Note(image.filename(), scene);
    }
    bool Note(const std::string& what, ShareScene scene) {
        shared.push_back(Format("{0} {1}", what, ToNumber(scene)));
        return true;
    }
    std::vector<std::string> shared;
};

struct Sharing : Settings {
    视图_分享界面& share = *视图_分享界面::Instance;
};

TEST_F(Sharing, FetchesTheTicketAndThenItsPicture) {
    http.Answer("/wechat/qr/ticket?user_id=12345", {200, "a&b=c"});
    Step();
    // This address fits only if the ticket "a&b=c" is percent-encoded; left raw, its & would start
    // another parameter.
    http.Answer("https://qr.vesk.invalid/cgi-bin/showqrcode?ticket=a%26b%3Dc", {200, "\x89PNG"});
    server.Push(SubEventCode::提醒体力不足);
    EXPECT_TRUE(StepUntil([&] { return share.IsVisible(); }));
    EXPECT_EQ(*share.RefCode, "12345");
    EXPECT_EQ(*share.QrImage, "data:,%89PNG");
}

TEST_F(Sharing, HandsThePageOrThePictureToTheChatApp) {
    screen.微信分享网页.Execute();
    EXPECT_THAT(TakeToasts(), ElementsAre("未安装微信或者版本不支持"));

    const auto chat_app = std::make_shared<RecordingShare>();
    WechatShare::Current = chat_app;
    screen.微信分享网页.Execute();
    for (Command* button : {&share.ShareWxFriendCommand, &share.ShareWxCircleCommand, &share.ShareWxFavoriteCommand}) {
        button->Execute();
        // Capturing holds from the click until the next step, one picture at a time.
        EXPECT_TRUE(share.Capturing);
        Step();
        EXPECT_FALSE(share.Capturing);
    }
    // A fourth click, in battle, adds a toast and no entry: the list stays at one page and three
    // pictures.
    BattleState::IsBattleActive = true;
    share.ShareWxFriendCommand.Execute();
    Step();
    EXPECT_THAT(TakeToasts(), ElementsAre("战斗中无法分享"));
    EXPECT_THAT(chat_app->shared, ElementsAre("https://www.vesk.invalid/pages/site/partner-invite?code=12345 0",
                                              "velnshare.jpg 0", "velnshare.jpg 1", "velnshare.jpg 2"));
}

}  // namespace
}  // namespace vesk::test
