#pragma once

#include "client/net/session_news.h"
#include "client/services/adverts.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/adverts.h"

namespace vesk {

/// The privileges that watching adverts earns, today's and the total count of adverts watched, and the crystal bonus
/// that the server switches on and off.
class 视图_广告特权 final : public BaseViewModel<视图_广告特权> {
public:
    struct ItemViewModel : Bindable {
        int32_t Id = 0;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Icon{this, "Icon"};
        Property<TotalPayItemStatus> Status{this, "Status"};
        /// What its button says, and whether it is the one to press.
        Property<std::string> Tag{this, "Tag"};
        Property<bool> Claimable{this, "Claimable"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<int32_t> TodayAmount{this, "TodayAmount"};
    Property<int32_t> TotalAmount{this, "TotalAmount"};
    Property<bool> ShowParticle{this, "ShowParticle"};
    Property<uint8_t> 奖励倍数{this, "奖励倍数"};
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    /// Watches an advert, which the server grants a privilege for.
    Action 看广告{this, "看广告", [] { NetworkFactory::Send(request::福利_请求广告{}); }};

    static void OnClickItem(const ItemViewModel& row);
    void OnVideoComplete(const std::string& rid);
    /// The world has loaded; a visible screen asks again.
    void OnSceneReady();

private:
    void OnShowStart() override { NetworkFactory::Send(request::福利_广告特权_打开{}); }
    void OnShowFinished() override;
    void On广告特权信息(const push::广告特权信息& push);
    void On发现水晶(const push::发现水晶& push);
    void On水晶枯竭(const push::水晶枯竭&);

    PushHandler info_{this, &视图_广告特权::On广告特权信息};
    PushHandler found_{this, &视图_广告特权::On发现水晶};
    PushHandler used_up_{this, &视图_广告特权::On水晶枯竭};
    MessageHandler<WorldReadyMessage> ready_{this, &视图_广告特权::OnSceneReady};
    MessageHandler<AdvertCompletedMessage> completed_{
        this, [this](const AdvertCompletedMessage& message) { OnVideoComplete(message.rid); }};
};

/// A button that asks the server for an advert, and the report of a completed one once the connection is up.
class 视图_浏览广告 final : public BaseViewModel<视图_浏览广告> {
public:
    Property<int32_t> Price{this, "Price"};
    Property<int32_t> FinishAmount{this, "FinishAmount"};
    Property<int32_t> MaxAmount{this, "MaxAmount"};
    Action 浏览广告{this, "浏览广告", &视图_浏览广告::OnWatch};

    /// An advert was completed and its reward is not yet reported. It outlives the screen.
    static inline Static<bool> HasPendingAward;

    static void OnVideoComplete(const std::string& rid);
    static void OnAdClosed();
    static void OnAdShown() {}
    static void OnLevelReady() {}
    /// Reports a completed advert, while the connection is up.
    static void SendPendingReward();

    void On福利_观看广告进度(const push::福利_观看广告进度& push);
    void On福利_弹出穿山甲广告() {}
    void On福利_弹出优量汇广告() {}

private:
    void OnShowStart() override { NetworkFactory::Send(request::福利_观看广告进度{}); }
    void OnWatch();
    Routine PendingReward();
};

/// The game's own advert: a countdown of ten seconds, then its reward. Nothing opens it yet.
class 视图_官方广告 final : public BaseViewModel<视图_官方广告> {
public:
    Property<uint8_t> Second{this, "Second"};
    Property<bool> ShowSecond{this, "ShowSecond"};
    Property<bool> ShowReceive{this, "ShowReceive"};
    Action 领取奖励{this, "领取奖励", &视图_官方广告::OnReceive};
    Action 开始下载{this, "开始下载", &视图_官方广告::OnDownload};

    void 弹出官方广告(const EventData& push);

private:
    void OnReceive();
    void OnDownload();
    Routine Countdown();

    RoutineHandle countdown_;
};

}  // namespace vesk
