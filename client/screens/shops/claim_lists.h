#pragma once

#include "client/items/rows/prop_row.h"
#include "client/screens/shops/official_rank.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/daily_checkin.h"
#include "shared/protocol/messages/rewards.h"

// Rewards that the player claims one by one once a target is reached: gifts for levels, rewards for time online and
// for money paid. The server decides whether a claim succeeds; a claim push marks its row.

namespace vesk {

/// What every claimable reward shows.
struct ClaimItemViewModel : Bindable {
    Property<bool> Received{this, "Received"};
    Property<bool> ShowRedRing{this, "ShowRedRing"};
    /// What its button says, and whether it is the one to press.
    Property<std::string> Tag{this, "Tag", "领取"};
    Property<bool> Claimable{this, "Claimable", true};
    Command ClickCommand{this, "ClickCommand"};

    /// `reached`: the target is met, as far as the client can tell.
    void Show(bool received, bool reached = true) {
        Received = received;
        Claimable = !received && reached;
        Tag = received ? "已领取" : reached ? "领取" : "未达成";
    }
};

/// The list, its claim and the claim's push, the same in the three. `Kind` gives the rows and the codes.
template <class Self, class Kind>
class ClaimListScreen : public BaseViewModel<Self> {
public:
    using ItemViewModel = typename Kind::ItemViewModel;

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    /// The gift of the last reminder, ringed when the next list comes; any claim forgets it.
    int16_t redRingAwardId = 0;

protected:
    void OnShowStart() override { NetworkFactory::Send(typename Kind::ListRequest{}); }

    std::shared_ptr<ItemViewModel> AddRow() {
        const auto row = ViewModelList.Emplace();
        row->ClickCommand = [this, &row = *row] {
            redRingAwardId = 0;
            row.ShowRedRing = false;
            NetworkFactory::Send(Kind::ClaimOf(row));
        };
        return row;
    }

private:
    void OnClaimed(const typename Kind::ClaimPush& push) {
        if (Kind::kClaimLog) LogDebug("{0}{1}", Kind::kClaimLog, push.*Kind::kClaimed);
        const auto row =
            ViewModelList.Find([&](const ItemViewModel& row) { return Kind::KeyOf(row) == push.*Kind::kClaimed; });
        if (row) row->Show(true);
    }

    PushHandler claimed_{this, [this](const typename Kind::ClaimPush& push) { OnClaimed(push); }};
};

struct LevelGifts {
    /// A gift for a level.
    struct ItemViewModel : ClaimItemViewModel {
        int16_t AwardId = 0;
        Property<std::string> AwardName{this, "AwardName"};
        ObservableList<PropItemViewModel> PropList{this, "PropList"};
    };
    using ListRequest = request::等级礼包_列表;
    using ClaimPush = push::等级礼包_领取;
    static constexpr auto kClaimed = &ClaimPush::AwardId;
    static constexpr const char* kClaimLog = nullptr;
    static int16_t KeyOf(const ItemViewModel& row) { return row.AwardId; }
    static request::等级礼包_领取 ClaimOf(const ItemViewModel& row) { return {.AwardId = row.AwardId}; }
};

/// A reward for a target amount, with its items as the server's text. `Target` and `Amount` are the widths of the
/// target and of the amount reached.
template <class Target, class Amount>
struct TargetItemViewModel : ClaimItemViewModel {
    Property<Target> TargetAmount{this, "TargetAmount"};
    Property<Amount> RealUseAmount{this, "RealUseAmount"};
    Property<std::string> PropListString{this, "PropListString"};
    /// The amount reached against the target, with its unit.
    Property<std::string> ProgressText{this, "ProgressText"};
};

struct OnlineRewards {
    using ItemViewModel = TargetItemViewModel<int16_t, int16_t>;
    using ListRequest = request::在线领奖_列表;
    using ListPush = push::在线领奖_列表;
    using ClaimPush = push::在线领奖_领取;
    static constexpr auto kClaimed = &ClaimPush::Target;
    static constexpr const char* kClaimLog = "On在线领奖_领取:";
    static constexpr const char* kProgress = "在线 {1} 分钟（已 {0} 分钟）";
    static int16_t KeyOf(const ItemViewModel& row) { return row.TargetAmount; }
    static request::在线领奖_领取 ClaimOf(const ItemViewModel& row) { return {.Target = row.TargetAmount}; }
    static int16_t Reached(const ListPush& push) { return push.Current; }
    static int16_t TargetOf(const TargetRewardRow& reward) { return reward.Target; }
};

struct ChequePack {
    using ItemViewModel = TargetItemViewModel<int32_t, int32_t>;
    using ListRequest = request::支票礼包_列表;
    using ListPush = push::支票礼包_列表;
    using ClaimPush = push::支票礼包_领取;
    static constexpr auto kClaimed = &ClaimPush::Target;
    static constexpr const char* kClaimLog = "On支票礼包_领取:";
    static constexpr const char* kProgress = "充值 {1} 元（已 {0} 元）";
    static int32_t KeyOf(const ItemViewModel& row) { return row.TargetAmount; }
    static request::支票礼包_领取 ClaimOf(const ItemViewModel& row) {
        // The narrow form is the server's; a target beyond it goes in the wide one alone.
        return {.Target = static_cast<int16_t>(*row.TargetAmount), .WideTarget = row.TargetAmount};
    }
    /// Yuan, from fen.
    static int32_t Reached(const ListPush& push) { return static_cast<int32_t>(int64_t{push.Paid} / 100); }
    /// A tier is 10 yuan.
    static int32_t TargetOf(const TargetRewardRow& reward) { return int32_t{reward.Target} * 10; }
};

/// The rewards of a target, and the amount reached, which every row shows.
template <class Self, class Kind>
class TargetRewardScreen : public ClaimListScreen<Self, Kind> {
protected:
    void OnList(const typename Kind::ListPush& push) {
        const auto reached = Kind::Reached(push);
        this->ViewModelList.Rebuild([&] {
            for (const TargetRewardRow& reward : push.Rewards) {
                const auto row = this->AddRow();
                row->RealUseAmount = reached;
                row->TargetAmount = Kind::TargetOf(reward);
                row->Show(reward.Received, int64_t{reached} >= int64_t{*row->TargetAmount});
                row->PropListString = reward.Props;
                row->ProgressText = Format(Kind::kProgress, reached, *row->TargetAmount);
            }
        });
    }

private:
    PushHandler list_{this, [this](const typename Kind::ListPush& push) { OnList(push); }};
};

/// Gifts for character levels.
class 视图_等级礼包 final : public ClaimListScreen<视图_等级礼包, LevelGifts> {
private:
    void 等级礼包_列表(const push::等级礼包_列表& push);
    void On等级礼包提醒(const push::等级礼包提醒& push) { redRingAwardId = push.AwardId; }

    PushHandler list_{this, &视图_等级礼包::等级礼包_列表};
    PushHandler reminder_{this, &视图_等级礼包::On等级礼包提醒};
};

/// Rewards for time spent online.
class 视图_在线领奖 final : public TargetRewardScreen<视图_在线领奖, OnlineRewards> {};

/// Rewards for money paid, tier by tier, with the player's official position.
class 视图_支票礼包 final : public TargetRewardScreen<视图_支票礼包, ChequePack> {
public:
    /// Yuan, as a decimal.
    Property<std::string> RmbAmount{this, "RmbAmount"};
    OfficialRankPanel Rank{*this};
    Action 查看下一级{this, "查看下一级", [] { NetworkFactory::Send(request::官职_查看下一级{}); }};

private:
    void OnPaid(const push::支票礼包_列表& push) { RmbAmount = Format("{0}", static_cast<float>(push.Paid) / 100.0f); }

    PushHandler paid_{this, &视图_支票礼包::OnPaid};
};

}  // namespace vesk
