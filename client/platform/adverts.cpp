/*
 * Runs a rewarded advert from load to close and tells the server when it is cached, fails to load
 * or closes. A push or an advert mode sets the static slot and calls a load; the cached callback
 * raises rewardVideoAdLoadSuccess, without which ShowRewardAd refuses, and showing or closing
 * lowers it. A mode in AdvertMode::Current hears of load errors, loads and completion as well.
 */
#include "client/platform/adverts.h"

#include "client/net/device_identity.h"
#include "client/net/game_manager.h"
#include "client/ui/notices/toast.h"
#include "engine/core/messages.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

AdFunctionScriptOld& AdFunctionScriptOld::Get() {
    static AdFunctionScriptOld adapter;
    return adapter;
}

void AdFunctionScriptOld::LoadExpressRewardAdV() {
    LogDebug("{0}", *PangleManager::UnitId);
    LoadRewardAd(*PangleManager::UnitId, true);
}

void AdFunctionScriptOld::LoadExpressRewardAdH() {
    LoadRewardAd(*PangleManager::UnitId, true);
}

void AdFunctionScriptOld::LoadRewardAd(const std::string& slot_id, bool express) {
    LogDebug("LoadRewardAd {0}", slot_id);
    const RewardedAdverts::Request request{.slot_id = slot_id,
                                           .user_id = *PangleManager::PlayerId,
                                           .media_extra = GetDeviceUniqueId(),
                                           .express = express};
    // The callbacks hold a bare this, which stays valid because Get() keeps the adapter in a
    // static to the end of the run.
    const bool loading = RewardedAdverts::Get().Load(
        request, {.failed = [this](int32_t code, const std::string& message) { OnLoadFailed(code, message); },
                  .cached = [this] { OnCached(); }});
    if (!loading) OnLoadFailed(-1, "unavailable");
}

// A loaded advert is good for one show: the flag falls right after Show, so a second call before
// the next load just gives the notice.
void AdFunctionScriptOld::ShowRewardAd() {
    if (!*rewardVideoAdLoadSuccess) {
        LogDebug("请先加载广告或等广告加载完成");
        return 视图_冒泡消息::ShowMessage("请先加载广告或等广告加载完成");
    }
    LogDebug("***开始展示广告");
    RewardedAdverts::Get().Show(
        RewardedAdverts::kGameEndScene,
        {.shown = [](const std::string& network, double ecpm,
                     const std::string& slot) { LogDebug("advert shown: {0} {1} {2}", network, ecpm, slot); },
         .closed = [this] { OnClosed(); },
         .completed = [this](const std::string& rid) { OnCompleted(rid); },
         .failed = [](int32_t code,
                      const std::string& message) { LogDebug("advert show failed: {0} {1}", code, message); }});
    *rewardVideoAdLoadSuccess = false;
}

void AdFunctionScriptOld::OnLoadFailed(int32_t code, const std::string& message) {
    NetworkFactory::Send(
        request::福利_聚合加载失败{.UnitId = *PangleManager::UnitId, .Code = code, .Message = message});
    if (*AdvertMode::Current) (*AdvertMode::Current)->OnAdError(code);
}

// The flag goes up before the mode is told, because a mode may call ShowRewardAd from OnAdLoad at
// once, as the ladder app's does.
void AdFunctionScriptOld::OnCached() {
    *rewardVideoAdLoadSuccess = true;
    NetworkFactory::Send(request::福利_聚合加载成功{.UnitId = *PangleManager::UnitId});
    if (*AdvertMode::Current) (*AdvertMode::Current)->OnAdLoad();
}

void AdFunctionScriptOld::OnClosed() {
    *rewardVideoAdLoadSuccess = false;
    NetworkFactory::Send(request::集市_获取待交付物品{});
    NetworkFactory::Send(request::福利_聚合广告关闭{.UnitId = *PangleManager::UnitId});
}

void AdFunctionScriptOld::OnCompleted(const std::string& rid) {
    if (*AdvertMode::Current) (*AdvertMode::Current)->OnVideoComplete(rid);
    Messages::Send(AdvertCompletedMessage{.rid = rid});
}

// UnitId and PlayerId must be set before the load, which takes no arguments and reads them for its
// request.
void PangleManager::On福利_加载聚合广告(const push::福利_加载聚合广告& push) {
    *UnitId = push.UnitId;
    LogDebug("On福利_加载聚合广告 {0}", *UnitId);
    *PlayerId = std::to_string(*HeroIdentity::PlayerId);
    AdFunctionScriptOld::Get().LoadExpressRewardAdH();
}

}  // namespace vesk
