/*
 * Drives the five activity chests in two forms, as five numbered properties with their clicks and
 * as a list of rows. The constructor builds the rows, Show writes one status array to both forms,
 * and a click only sends a claim and changes no status here.
 */
#include "client/items/activity_chests.h"

namespace vesk {

ActivityChests::ActivityChests(ScreenBase& screen) : ScreenPart(screen) {
    Reward1Click = [] { OnClickReward(1); };
    Reward2Click = [] { OnClickReward(2); };
    Reward3Click = [] { OnClickReward(3); };
    Reward4Click = [] { OnClickReward(4); };
    Reward5Click = [] { OnClickReward(5); };
    for (uint8_t index = 1; index <= kLimits.size(); ++index) {
        const auto chest = Chests.Emplace();
        chest->Index = index;
        chest->Limit = kLimits[index - 1];
        chest->ClickCommand = [index] { OnClickReward(index); };
    }
    // This has to come last, because Show indexes Chests from 0 to 4 and reads each Limit for its
    // tag. The empty array holds zeros, so the first chest starts as 未满足 with the tag "30活跃".
    Show({});
}

// A score of 95 meets 30, 60 and 90 and stops at 120. With only the first flag set, the result is
// 已领取, 可领取, 可领取, 未满足, 未满足.
std::array<AwardCode, 5> ActivityChests::StatusesOf(uint8_t score, const std::array<bool, 5>& claimed) {
    std::array<AwardCode, 5> statuses{};
    for (size_t k = 0; k < kLimits.size() && score >= kLimits[k]; ++k) {
        statuses[k] = claimed[k] ? AwardCode::已领取 : AwardCode::可领取;
    }
    return statuses;
}

void ActivityChests::Show(const std::array<AwardCode, 5>& statuses) {
    const auto properties = Statuses();
    for (size_t k = 0; k < statuses.size(); ++k) {
        *properties[k] = statuses[k];
        ActivityChestRow& chest = *Chests[k];
        chest.Status = statuses[k];
        chest.Claimable = statuses[k] == AwardCode::可领取;
        chest.Claimed = statuses[k] == AwardCode::已领取;
        chest.Tag = statuses[k] == AwardCode::已领取 ? std::string("已领取") : Format("{0}活跃", *chest.Limit);
    }
}

void ActivityChests::OnClickReward(uint8_t index) {
    NetworkFactory::Send(request::活动_领取活跃度奖励{.Index = index});
}

}  // namespace vesk
