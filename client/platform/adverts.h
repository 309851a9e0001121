#pragma once

#include "client/services/adverts.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/adverts.h"

// The bridge between the server's advert pushes and the advert network.

namespace vesk {

/// A mode that paces adverts of its own and hears what became of them, such as the ladder mini-app.
class AdvertMode {
public:
    /// Set while such a mode is there.
    static inline Static<std::shared_ptr<AdvertMode>> Current;

    virtual ~AdvertMode() = default;
    virtual void OnAdError(int32_t code) = 0;
    virtual void OnAdLoad() = 0;
    virtual void OnVideoComplete(const std::string& rid) = 0;
};

/// Talks to the advert network: loads an advert for the current slot, shows it, and reports to the server how it
/// fared. It is made on first use and lasts for the run.
class AdFunctionScriptOld {
public:
    static AdFunctionScriptOld& Get();

    /// A rewarded advert is loaded and not yet shown.
    static inline Static<bool> rewardVideoAdLoadSuccess;

    void LoadExpressRewardAdV();
    void LoadExpressRewardAdH();
    void LoadRewardAd(const std::string& slot_id, bool express);
    void ShowRewardAd();

private:
    void OnLoadFailed(int32_t code, const std::string& message);
    void OnCached();
    void OnClosed();
    void OnCompleted(const std::string& rid);
};

/// Hears the server's advert pushes: a slot to load, and the word to show it.
class PangleManager final : public Component {
public:
    static inline Handle<PangleManager> Instance;
    /// The slot in use.
    static inline Static<std::string> UnitId;
    /// Who watches, for the network.
    static inline Static<std::string> PlayerId;

    /// Asks the server for an advert.
    static void 看广告() { NetworkFactory::Send(request::福利_请求广告{}); }

private:
    void OnCreated() override { Instance = this; }
    void On福利_加载聚合广告(const push::福利_加载聚合广告& push);
    void On福利_展示聚合广告(const push::福利_展示聚合广告&) { AdFunctionScriptOld::Get().ShowRewardAd(); }

    PushHandler load_{this, &PangleManager::On福利_加载聚合广告};
    PushHandler show_{this, &PangleManager::On福利_展示聚合广告};
};

}  // namespace vesk
