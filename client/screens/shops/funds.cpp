/*
 * Opens the month card by filling in what the client knows itself and requesting the rest, and
 * rebuilds the welfare fund's rows from the server's push. Each row carries the claim request for
 * its own level.
 */
#include "client/screens/shops/funds.h"

#include "client/net/game_manager.h"

namespace vesk {

void 视图_超级月卡::OnShowStart() {
    PlayerId = HeroIdentity::PlayerId;
    ShowPanel = GameManager::Instance->LocalSettings.ChannelType == ChannelType::官方版;
    NetworkFactory::Send(request::集市_获取待交付物品{});
    NetworkFactory::Send(request::福利_月卡状态{});
}

void 视图_福利基金::福利基金信息(const push::福利基金信息& push) {
    IsFundActive = push.IsFundActive;
    RemainAmount = push.RemainAmount;
    FundState = push.IsFundActive ? "已购买" : "未购买";
    ItemList.Rebuild([&] {
        for (const LevelUpAwardItemContract& award : push.Awards) {
            const auto row = ItemList.Emplace();
            row->Level = award.Level;
            row->Crystal = award.Crystal;
            row->Status = award.Status;
            row->Claimable = award.Status == TotalPayItemStatus::可领取;
            // A status other than the two named here reads 未达到.
            row->Tag = award.Status == TotalPayItemStatus::可领取   ? "领取"
                       : award.Status == TotalPayItemStatus::已领取 ? "已领取"
                                                                    : "未达到";
            // The level is copied into the command, since award belongs to the push and the tap
            // comes later.
            row->ClickCommand = [level = award.Level] {
                NetworkFactory::Send(request::福利_领取福利基金{.Level = level});
            };
        }
    });
}

}  // namespace vesk
