/*
 * Starts the cloud services, keeps the signed-in user and writes points for that user. The first
 * object to be created becomes the persistent Instance; on activation it starts the cloud and then
 * CheckUser, which looks for a newer version and restores a cached user. A restored session and a
 * fresh sign-in both go through OnUserLogin, which sets LoggedIn and tells the ladder screen if
 * there is one. User is the shared state behind this: the rank list and StartUpdateStatisticsAsync
 * both give up without it.
 */
#include "client/platform/ladder_app/tt_tap_manager.h"

#include "client/net/game_manager.h"
#include "client/platform/adverts.h"
#include "client/platform/ladder_app/tt_game_manager.h"
#include "client/services/app_store.h"
#include "client/services/community_feed.h"
#include "client/ui/controls/capture.h"
#include "client/ui/dialogs/gift_notice.h"
#include "engine/core/clock.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"

namespace vesk {
namespace {

constexpr int kFrameRate = 30;
/// The achievement service's start-up, once it has reported it.
Static<bool> achievements_enabled;

// GameManager must exist before anything here asks for a setting, as its Instance is used
// unchecked.
const LocalGameSettings& Settings() {
    return GameManager::Instance->LocalSettings;
}

void LogPlatformError(const PlatformError& error) {
    LogDebug("encounter exception:{0} message:{1}", error.code, error.message);
    if (error.code == PlatformError::kCancelled) LogDebug("登录取消");
}

// A sign-in yields a CloudUser only, while the adverts and the web service know the player by the
// union_id of the profile, so that is fetched separately.
void TakeProfile() {
    LadderCloud::Get().FetchProfile(
        [](const PlatformProfile& profile) {
            PangleManager::PlayerId = profile.union_id;
            LogDebug("已登录{0}", profile.union_id);
        },
        LogPlatformError);
}

}  // namespace

const std::string& TTTapManager::AppId() {
    return Settings().LadderAppId;
}

void TTTapManager::OnCreated() {
    Clock::SetFrameRate(kFrameRate);
    Platform::Get().device.KeepScreenOn();
    // A further copy, as a second visit to the scene may create, removes itself and leaves the
    // first one as Instance. The frame rate and the screen setting above are applied by each copy
    // all the same.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().MakePersistent();
}

void TTTapManager::OnFirstActivated() {
    LadderCloud::Get().Start({.client_id = Settings().LadderClientId,
                              .client_token = Settings().LadderClientToken,
                              .server = Settings().LadderCloudServer,
                              .mainland = true,
                              .channel = "taptap",
                              .version = "1.0",
                              .collect_advertiser_id = true});
    // This must follow Start, since CheckUser queries the cloud at once.
    StartRoutine(CheckUser());
}

// The version query is not awaited, so it runs beside the restoring of the user and neither holds
// up the other.
Routine TTTapManager::CheckUser() {
    LadderCloud::Get().QueryFirst(
        "app_config", "key", "version",
        [](const std::optional<std::map<std::string, std::string>>& row) {
            if (!row || !row->contains("value")) return;
            const std::optional<int32_t> version = Parse<int32_t>(row->at("value"));
            // Only a higher number counts: with LadderAppVersionId at 3, a row of "4" goes on and
            // a row of "3" stops here.
            if (!version || *version <= Settings().LadderAppVersionId || !TTGameManager::Instance) return;
            // The dialog opens from the callback, after its text has been stored, so it never
            // appears before the text; if the text cannot be read, it stays shut.
            TTGameManager::Instance->获取更新提示([] {
                if (TTGameManager::Instance) TTGameManager::Instance->ShowUpdate = true;
            });
        },
        [](const std::string&) {});
    User = LadderCloud::Get().CachedUser();
    if (!*User) {
        LogDebug("当前未登录");
        OnUserLogout();
        co_return;
    }
    auto profiled = std::make_shared<std::optional<PlatformProfile>>();
    auto failed = std::make_shared<bool>(false);
    LadderCloud::Get().FetchProfile([profiled](const PlatformProfile& profile) { *profiled = profile; },
                                    [failed](const PlatformError&) { *failed = true; });
    // PlayerId is wanted before the screen hears of the login, so the routine waits for the
    // profile and ends here if that fails.
    co_await Until([=] { return profiled->has_value() || *failed; });
    if (*failed) co_return;
    PangleManager::PlayerId = (*profiled)->union_id;
    LogDebug("已登录{0}", (*profiled)->union_id);
    OnUserLogin();
    StartRoutine(EnableAchievements());
}

void TTTapManager::开始登录() {
    LogDebug("---开始");
    LadderCloud::Get().SignIn(
        [](const CloudUser& user) {
            // User must be set before OnUserLogin, because the rank list started from there
            // returns at once when nobody is set.
            User = user;
            LogDebug("---结束");
            OnUserLogin();
            TakeProfile();
        },
        [](const PlatformError& error) {
            LogDebug("---出错了:{0}", error.message);
            OnUserLogout();
            LogPlatformError(error);
        });
}

void TTTapManager::退出登录() {
    LadderCloud::Get().SignOut();
    // The next points must not go to the account that left.
    User = std::nullopt;
    OnUserLogout();
}

void TTTapManager::OnUserLogin() {
    LoggedIn = true;
    if (!TTGameManager::Instance) return;
    TTGameManager::Instance->IsLogin = true;
    TTGameManager::Instance->OnUserReady();
}

void TTTapManager::OnUserLogout() {
    LoggedIn = false;
    if (TTGameManager::Instance) TTGameManager::Instance->IsLogin = false;
}

void TTTapManager::打开动态() {
    CommunityFeed::Get().OpenIn(CommunityFeed::kPortrait);
}

void TTTapManager::打开评论() {
    AppStore::Get().OpenReview(AppId(), [](bool opened) {
        if (opened) LogDebug("打开游戏评论区成功");
    });
}

void TTTapManager::打开成就() {
    // An earlier start of the service may have failed, so each opening tries again; once the
    // service has reported its start, the routine returns without effect. The page below is asked
    // for at once and does not wait for it.
    if (Instance) Instance->StartRoutine(Instance->EnableAchievements());
    if (!LadderCloud::Get().ShowAchievementPage()) LogDebug("打开成就出错: {0}", "the page did not open");
}

void TTTapManager::跳转到更新() {
    // The id is percent-encoded so that a character such as "/" in it cannot add a further part to
    // the path.
    AppStore::Get().UpdateGame(AppId(), Format("{0}/app/{1}", Settings().LadderWebServer, PercentEncode(AppId())));
}

void TTTapManager::一键发布() {
    if (!TTGameManager::Instance) return;
    StartRoutine(
        TakeSharePicture(kSharePicture, &TTGameManager::Instance->Capturing, [](const std::filesystem::path& picture) {
            // Score and rank are read when the picture is ready, not when the button was pressed,
            // so a list that arrives in between is reflected.
            const std::string boast = Format("我在zozur中获得了{0}分，达到了第{1}名，有人敢和我比比吗？",
                                             *TTGameManager::MyScore, *TTGameManager::MyRank);
            CommunityFeed::Get().Publish(CommunityFeed::kLandscape, {picture}, boast);
        }));
}

Routine TTTapManager::StartUpdateStatisticsAsync(int64_t v) {
    // Empty while the write is under way, then true or false. It is shared with the callbacks,
    // which may run after this routine is gone.
    auto written = std::make_shared<std::optional<bool>>();
    if (!*User) {
        LogDebug("更新失败:{0}", "nobody is signed in");
        co_return;
    }
    LadderCloud::Get().UpdateStatistics(
        **User, {{"world", v}, {"world_day", v}, {"world_week", v}, {"world_month", v}}, [written] { *written = true; },
        [written](const std::string& message) {
            LogDebug("更新失败:{0}", message);
            *written = false;
        });
    co_await Until([=] { return written->has_value(); });
    if (!**written) co_return;  // points that were not written are not announced
    // Waiting for the list first means that the new score and rank are read before the notice
    // appears. A failed read ends the same way, so the notice still follows.
    if (TTGameManager::Instance) co_await TTGameManager::Instance->获取排行榜数据();
    if (视图_礼物提示框::Instance) 视图_礼物提示框::Instance->Show("恭喜", Format("手机战力+{0}", v));
}

Routine TTTapManager::EnableAchievements() {
    co_await Seconds(1);
    // Tested after the pause, so a start that is reported during that second is seen and not
    // repeated.
    if (*achievements_enabled) co_return;
    LadderCloud& cloud = LadderCloud::Get();
    // The callback is registered before the start, or the event that sets achievements_enabled
    // could be missed.
    cloud.RegisterAchievementCallback(OnAchievementEvent);
    cloud.InitAchievements();
    cloud.ShowAchievementToasts();
}

// Only kStarted sets the flag. A failed start leaves it false, which lets 打开成就 try again. A status
// change with neither an error nor an achievement is passed over in silence.
void TTTapManager::OnAchievementEvent(const LadderCloud::AchievementEvent& event) {
    switch (event.kind) {
        case LadderCloud::AchievementEvent::kStarted:
            LogDebug("成就SDK 初始化成功");
            achievements_enabled = true;
            return;
        case LadderCloud::AchievementEvent::kStartFailed:
            return LogDebug("成就SDK 初始化失败:{0}", event.error);
        case LadderCloud::AchievementEvent::kStatusChanged:
            if (!event.error.empty()) return LogDebug("成就状态更新失败");
            if (!event.achievement.empty()) LogDebug("成就状态更新更新");
            return;
    }
}

}  // namespace vesk
