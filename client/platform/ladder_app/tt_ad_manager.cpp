/*
 * Fetches an advert slot from the web service, waits out the pause since the last advert, loads
 * the slot and shows the advert once it is cached. 加载广告 runs Request, which hands the slot to
 * LoadAd; the result returns through OnAdLoad. waiting_ holds the countdown and UserStop marks a
 * stop, and 停止加载 uses both.
 */
#include "client/platform/ladder_app/tt_ad_manager.h"

#include "client/net/game_manager.h"
#include "client/platform/adverts.h"
#include "client/platform/ladder_app/tt_game_manager.h"
#include "client/platform/ladder_app/web_service.h"

namespace vesk {
namespace {

constexpr uint8_t kLoadingPageSeconds = 60;

}  // namespace

void TTAdManager::OnCreated() {
    Instance = this;
    WaitSecond = GameManager::Instance->LocalSettings.LadderWaitSecond;
    // With no earlier advert the last one counts as ten minutes ago, so a WaitSecond of up to 600
    // causes no delay at first.
    if (*LastShowAt == DateTime()) LastShowAt = DateTime::Now() - std::chrono::minutes(10);
}

void TTAdManager::加载广告() {
    StartRoutine(Request());
}

Routine TTAdManager::Request() {
    bool ok = false;
    std::string answer;
    co_await SendGet(SlotAddress(""), [&](bool succeeded, const std::string& text) {
        ok = succeeded;
        answer = text;
    });
    if (!ok) {
        LogDebug("请求失败:{0}", answer);
        co_return;
    }
    LogDebug("请求成功:{0}", answer);
    if (TTGameManager::Instance) {
        TTGameManager::Instance->LoadingAd = true;
        TTGameManager::Instance->AdLoadingSecond = kLoadingPageSeconds;
    }
    waiting_.Stop();
    const double since = std::chrono::duration<double>(DateTime::Now() - *LastShowAt).count();
    // With a WaitSecond of 30, 12 seconds since the last advert leave 18 to wait; after 45 it is
    // 0, not -15.
    const float delay = static_cast<float>(std::max(0.0, WaitSecond - since));
    LogDebug("延迟{0}秒加载广告:", delay);
    LoadAd(delay, answer);
}

void TTAdManager::LoadAd(float second, std::string uid) {
    LogDebug("start to load {0}", uid);
    waiting_.Stop();
    waiting_ = StartRoutine(LoadAdAsync(second, std::move(uid)));
}

Routine TTAdManager::LoadAdAsync(float second, std::string uid) {
    LogDebug("LoadAdAsync ... {0}", uid);
    co_await Seconds(second);
    // Clears an earlier stop, or OnAdLoad would drop this advert.
    UserStop = false;
    PangleManager::UnitId = uid;
    LogDebug("PangleManager.UnitId = ... {0}", uid);
    AdFunctionScriptOld::Get().LoadExpressRewardAdV();
}

void TTAdManager::OnAdLoad() {
    if (*UserStop) return;
    AdFunctionScriptOld::Get().ShowRewardAd();
    if (TTGameManager::Instance) TTGameManager::Instance->LoadingAd = false;
}

void TTAdManager::停止加载() {
    // Stopping the countdown does not reach a load already under way; for that OnAdLoad checks the
    // flag.
    UserStop = true;
    if (TTGameManager::Instance) TTGameManager::Instance->LoadingAd = false;
    waiting_.Stop();
}

}  // namespace vesk
