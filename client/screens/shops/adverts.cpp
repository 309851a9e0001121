/*
 * Runs the advert rewards: a privilege list, a button that asks for adverts, and a built-in advert
 * with a countdown. For the button, a completed advert is kept as a static flag; closing the
 * advert starts a routine that tries each second until the connection is up, then sends the claim
 * and clears the flag. The privilege list instead asks the server again, and its rows change with
 * the next push. The built-in advert sends its claim when its reward button is pressed.
 */
#include "client/screens/shops/adverts.h"

#include "client/net/game_manager.h"
#include "client/startup/system/app_update.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/notices/toast.h"
#include "client/world/hud/dock.h"

namespace vesk {

void 视图_广告特权::OnShowFinished() {
    GuideManager::ShowGuide(300);
}

void 视图_广告特权::On广告特权信息(const push::广告特权信息& push) {
    LogDebug("--- On广告特权信息");
    TodayAmount = push.TodayAmount;
    TotalAmount = push.TotalAmount;
    ItemList.Rebuild([&] {
        for (const AdvertPrivilegeRow& privilege : push.Privileges) {
            const auto row = ItemList.Emplace();
            row->Id = privilege.Id;
            row->Name = privilege.Name;
            row->Icon = privilege.Icon;
            row->Status = privilege.Status;
            row->Claimable = privilege.Status == TotalPayItemStatus::可领取;
            // Any status other than claimable or claimed gets the label for watching an advert, so
            // a newly added status would show that too.
            row->Tag = privilege.Status == TotalPayItemStatus::可领取   ? "领取"
                       : privilege.Status == TotalPayItemStatus::已领取 ? "已领取"
                                                                        : "看广告";
            row->ClickCommand = [&row = *row] { OnClickItem(row); };
        }
    });
}

void 视图_广告特权::OnClickItem(const ItemViewModel& row) {
    NetworkFactory::Send(request::福利_广告特权_点击{.Id = row.Id});
}

void 视图_广告特权::On发现水晶(const push::发现水晶& push) {
    ShowParticle = true;
    奖励倍数 = push.Multiple;
    if (视图_Dock::Instance) 视图_Dock::Instance->显示每日特权粒子 = true;
}

void 视图_广告特权::On水晶枯竭(const push::水晶枯竭&) {
    // Just the particles go; the multiple keeps its last value.
    ShowParticle = false;
    if (视图_Dock::Instance) 视图_Dock::Instance->显示每日特权粒子 = false;
}

void 视图_广告特权::OnVideoComplete(const std::string&) {
    NetworkFactory::Send(request::福利_广告特权_打开{});
}

void 视图_广告特权::OnSceneReady() {
    LogDebug("视图_广告特权 OnSceneReady = {0}", IsVisible());
    if (IsVisible()) NetworkFactory::Send(request::福利_广告特权_打开{});
}

void 视图_浏览广告::OnWatch() {
    // The flag can stand for one completed advert at a time, so another isn't requested until that
    // one is reported.
    if (*HasPendingAward) return 视图_冒泡消息::ShowMessage("结果验证中，大约需要1-3秒,请稍后,奖励马上发放。");
    NetworkFactory::Send(request::福利_请求广告{});
}

void 视图_浏览广告::OnVideoComplete(const std::string&) {
    *HasPendingAward = true;
    LogDebug("*************** 浏览广告 : OnVideoComplete {0}", *HasPendingAward);
}

void 视图_浏览广告::OnAdClosed() {
    // The routine runs on the instance; without one nothing starts here, and a set flag stays set.
    if (Instance) Instance->StartRoutine(Instance->PendingReward());
}

Routine 视图_浏览广告::PendingReward() {
    // The body runs before the test, so closing an unfinished advert still asks for progress if
    // connected.
    do {
        LogDebug("---------- 浏览广告计算中");
        co_await Seconds(1);
        SendPendingReward();
    } while (*HasPendingAward);
}

void 视图_浏览广告::SendPendingReward() {
    // Returning before the flag is cleared is what lets PendingReward try again while offline.
    if (!NetworkFactory::IsConnected()) return;
    if (*HasPendingAward) {
        LogDebug("************* 浏览广告 : SendPendingReward {0}", *HasPendingAward);
        NetworkFactory::Send(request::福利_观看广告奖励{});
        视图_冒泡消息::ShowMessage("奖励已发放(谢谢您的支持~)");
    }
    *HasPendingAward = false;
    NetworkFactory::Send(request::福利_观看广告进度{});
}

void 视图_浏览广告::On福利_观看广告进度(const push::福利_观看广告进度& push) {
    Price = push.Price;
    FinishAmount = push.FinishAmount;
    MaxAmount = push.MaxAmount;
}

void 视图_官方广告::弹出官方广告(const EventData&) {
    LogDebug("福利_弹出官方广告");
    ShowReceive = false;
    Second = 10;
    ShowSecond = true;
    View->Show(/*instant=*/true);
    // Two countdowns would share Second: one could bring it to 0 while the other still waits, and
    // the other's decrement would then wrap it to 255.
    countdown_.Stop();
    countdown_ = StartRoutine(Countdown());
}

Routine 视图_官方广告::Countdown() {
    while (Second != 0) {
        co_await Seconds(1);
        Second = static_cast<uint8_t>(Second - 1);
    }
    ShowReceive = true;
    ShowSecond = false;
}

void 视图_官方广告::OnReceive() {
    LogDebug("领取奖励 福利_弹出官方广告");
    ShowReceive = false;
    countdown_.Stop();
    View->Hide(/*instant=*/true);
    NetworkFactory::Send(request::福利_观看广告奖励{});
    NetworkFactory::Send(request::福利_观看广告进度{});
}

void 视图_官方广告::OnDownload() {
    视图_冒泡消息::ShowMessage("下载中,请保持游戏前台运行");
    if (视图_客户端更新::Instance) 视图_客户端更新::Instance->下载安卓版.Execute();
}

}  // namespace vesk
