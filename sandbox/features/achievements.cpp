// The achievements: in each category the first that is not yet claimed, with the player's progress towards it.
// Claiming one gives its reward and its points and puts the next of its category in its place.

#include "shared/protocol/messages/achievements.h"

#include <algorithm>
#include <map>
#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/leaderboards.h"
#include "sandbox/features/purse.h"
#include "sandbox/features/stamina.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/hud.h"

namespace vesk::sandbox {
namespace {

using Achievements = MetaTable<AchievementObject>;

struct Record {
    static constexpr auto kSavedAs = "achievements";
    std::set<int32_t> claimed;
    int32_t score = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Record, claimed, score)
};

constexpr int16_t kSilver = 806;

int32_t GeneralsOfStar(Player& player, uint8_t star) {
    return static_cast<int32_t>(std::ranges::count_if(
        RosterOf(player).generals, [star](const OwnedGeneral& general) { return general.star >= star; }));
}

/// What the player has done towards a category. The generals, the silver, the tower and the stamina spent are
/// counted; the rest, which the sandbox keeps no tally of, stand at a share of the target that grows with the level,
/// so that a ready-made character has something to claim.
int32_t ProgressOf(Player& player, const AchievementObject& achievement) {
    switch (achievement.AchievementType) {
        case AchievementType::武将数量:
            return static_cast<int32_t>(RosterOf(player).generals.size());
        case AchievementType::三星武将数量:
            return GeneralsOfStar(player, 3);
        case AchievementType::五星武将数量:
            return GeneralsOfStar(player, 5);
        case AchievementType::拥有银币数量:
            return static_cast<int32_t>(std::clamp<int64_t>(BalanceOf(player, kSilver), 0, INT32_MAX));
        case AchievementType::通天塔层数:
            return StandingOf(player).tower_floor;
        case AchievementType::消耗体力数量:
            return static_cast<int32_t>(std::clamp<int64_t>(StaminaSpent(player), 0, INT32_MAX));
        default:
            return std::min(achievement.TargetAmount, achievement.TargetAmount * player.level / 40);
    }
}

/// The current achievement of each category, in the table's order.
std::vector<const AchievementObject*> CurrentOf(Player& player) {
    const Record& record = player.State<Record>();
    std::map<AchievementType, const AchievementObject*> current;
    for (const auto& row : Achievements::ItemList()) {
        if (record.claimed.contains(row->Id)) continue;
        auto& held = current[row->AchievementType];
        if (!held || row->Order < held->Order) held = &*row;
    }
    std::vector<const AchievementObject*> list;
    for (const auto& [type, row] : current) list.push_back(row);
    std::ranges::sort(list, {}, &AchievementObject::Order);
    return list;
}

AchievementItemContract ContractOf(Player& player, const AchievementObject& achievement) {
    const int32_t progress = ProgressOf(player, achievement);
    return {.Id = achievement.Id,
            .Type = static_cast<uint8_t>(achievement.AchievementType),
            .Desc = achievement.Desc,
            .MyAmount = progress,
            .TargetAmount = achievement.TargetAmount,
            .IsReceived = player.State<Record>().claimed.contains(achievement.Id),
            .IsReached = progress >= achievement.TargetAmount};
}

bool ClaimWaits(Player& player) {
    const Record& record = player.State<Record>();
    return std::ranges::any_of(CurrentOf(player), [&](const AchievementObject* achievement) {
        return !record.claimed.contains(achievement->Id) &&
               ProgressOf(player, *achievement) >= achievement->TargetAmount;
    });
}

void SendList(Player& player) {
    push::成就_最近成就 push{.Score = player.State<Record>().score};
    for (const AchievementObject* row : CurrentOf(player)) push.Items.push_back(ContractOf(player, *row));
    player.Push(push);
}

void Claim(Player& player, const request::成就_领取奖励& request) {
    const AchievementObject& achievement = Need(Achievements::ById(request.Id), "没有这个成就");
    Record& record = player.State<Record>();
    Require(!record.claimed.contains(achievement.Id), "这个成就的奖励已经领过了");
    Require(ProgressOf(player, achievement) >= achievement.TargetAmount, "还没有达成这个成就");
    record.claimed.insert(achievement.Id);
    record.score += achievement.Score;
    for (const IntIntItem& prop : achievement.Props) GiveItem(player, static_cast<int16_t>(prop.Id), prop.V);
    Toast(player, "成就点 +" + std::to_string(achievement.Score));

    const std::vector<const AchievementObject*> current = CurrentOf(player);
    const auto next = std::ranges::find(current, achievement.AchievementType, &AchievementObject::AchievementType);
    if (next == current.end()) {
        player.Push(push::成就_删除{.Id = achievement.Id});
    } else {
        const AchievementItemContract contract = ContractOf(player, **next);
        player.Push(push::成就_添加{.Id = contract.Id,
                                    .Desc = contract.Desc,
                                    .MyAmount = contract.MyAmount,
                                    .TargetAmount = contract.TargetAmount,
                                    .IsReceived = contract.IsReceived,
                                    .Type = contract.Type});
    }
    player.Push(push::成就_更新积分{.Score = record.score});
}

/// The node that each guide leads to, by the guide's text; a guide without one is only said.
struct GuideNode {
    std::string_view guide, graph, name;
};
constexpr GuideNode kGuideNodes[] = {
    {"前往招募", "其他", "武将招募"},     {"为武将升星", "武将", "武将"}, {"挑战通天塔", "其他", "通天塔"},
    {"参加排位赛", "联赛", "排位赛"},     {"升级城堡", "攻城战", "SLG"},  {"转动抽奖转盘", "其他", "福利抽奖"},
    {"参加任意活动", "其他", "活动界面"}, {"升级神兵", "武将", "武将"},
};

void Guide(Player& player, const request::成就_查看引导& request) {
    const AchievementObject& achievement = Need(Achievements::ById(request.Id), "没有这个成就");
    const auto node = std::ranges::find(kGuideNodes, achievement.GuideStr, &GuideNode::guide);
    if (node == std::end(kGuideNodes)) {
        return Toast(player, achievement.GuideStr.empty() ? achievement.Desc : achievement.GuideStr);
    }
    OpenNode(player, std::string(node->graph), std::string(node->name));
}

const Feature achievements([] {
    AddButtonDot<push::红点_成就按钮>(ClaimWaits);
    OnRequest<request::成就_最近成就>(SendList);
    OnRequest(Claim);
    OnRequest(Guide);
});

}  // namespace
}  // namespace vesk::sandbox
