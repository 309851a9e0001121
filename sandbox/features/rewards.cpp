// Rewards claimed one by one: gifts for levels, rewards for minutes online and for money paid (the cheque pack),
// the official positions, and gift codes.

#include "shared/protocol/messages/rewards.h"

#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/rewards.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/payments.h"
#include "shared/meta/rows/rewards.h"
#include "shared/protocol/messages/daily_checkin.h"
#include "shared/protocol/messages/hud.h"

namespace vesk::sandbox {
namespace {

// ---- Level gifts

struct LevelGift {
    // Also the gift's identity: it is sent as AwardId, looked up in a claim and stored in
    // Claimed::level_gifts, so no two gifts may share a level.
    int16_t level;
    const char* name;
    std::vector<std::pair<const char*, int32_t>> items;
};

// The list is static because DueGift hands out pointers into it. Keep it in rising order of level:
// DueGift takes the first match for the lowest.
const std::vector<LevelGift>& LevelGiftList() {
    static const std::vector<LevelGift> gifts{
        {10, "十级礼包", {{"大袋银币", 2}, {"黄芪", 10}}},
        {20, "二十级礼包", {{"招募令", 1}, {"体力药水", 2}}},
        {30, "三十级礼包", {{"招募令", 2}, {"人物经验丹", 3}}},
        {40, "四十级礼包", {{"神将碎片包", 1}, {"抽奖券", 2}}},
        {50, "五十级礼包", {{"稀有神将碎片包", 1}, {"补天神石", 2}}},
    };
    return gifts;
}

std::vector<IntIntItem> ItemsOf(const LevelGift& gift) {
    std::vector<IntIntItem> items;
    for (const auto& [name, amount] : gift.items) {
        // An item name that the table lacks is left out, and the rest of the gift is still given.
        if (const auto prop = MetaTable<PropObject>::ByName(name)) items.push_back({prop->Id, amount});
    }
    return items;
}

// What the character has taken, saved with it. Each set is keyed by what its claim names: a level,
// a target in minutes, a cheque tier, a code. Claims rely on insert().second, which tests and
// marks in one step.
struct Claimed {
    static constexpr auto kSavedAs = "claimed_rewards";
    // A ready-made character took its first level gift long ago.
    std::set<int16_t> level_gifts{10};
    std::set<int16_t> online;
    std::set<int16_t> cheques;
    // Time of finished visits only; OnlineMinutes adds the visit under way. A new character starts
    // at 1200 seconds, that is 20 minutes.
    int64_t online_seconds = 20 * 60;
    /// Sample: paid before this rig kept count.
    int64_t cheque_fen = 12345;
    // The id of a row in VIPObject, passed as it is to SendPosition.
    uint8_t position = 2;
    std::set<std::string> codes;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Claimed, level_gifts, online, cheques, online_seconds, cheque_fen, position, codes)
};

void SendLevelGifts(Player& player) {
    const Claimed& claimed = player.State<Claimed>();
    push::等级礼包_列表 push;
    for (const LevelGift& gift : LevelGiftList()) {
        push.Gifts.push_back({.AwardId = gift.level,
                              .Name = gift.name,
                              .Received = claimed.level_gifts.contains(gift.level),
                              .Props = ItemsOf(gift)});
    }
    player.Push(push);
}

/// The lowest gift that the level has reached and that is not taken yet.
const LevelGift* DueGift(Player& player) {
    // Gifts may be claimed out of order, so the whole list is searched from the bottom. At level
    // 30 with only 10 taken, the gift of 20 is due; if 30 is claimed first, 20 is still due.
    const Claimed& claimed = player.State<Claimed>();
    for (const LevelGift& gift : LevelGiftList()) {
        if (player.level >= gift.level && !claimed.level_gifts.contains(gift.level)) return &gift;
    }
    return nullptr;
}

/// Marks the gift that waits, on the list and the welfare button; no badge once all are taken.
void RemindOfGift(Player& player) {
    const LevelGift* due = DueGift(player);
    // Called with false as well, since that is what takes the badge away after the last gift due.
    SetBadge(player, RedTypeCode::等级礼包, due != nullptr);
    if (due) player.Push(push::等级礼包提醒{.AwardId = due->level});
}

void ClaimLevelGift(Player& player, const request::等级礼包_领取& request) {
    const auto gift = std::ranges::find(LevelGiftList(), request.AwardId, &LevelGift::level);
    Require(gift != LevelGiftList().end(), "没有这份礼包");
    Require(player.level >= gift->level, Format("{0}级才能领取", gift->level));
    // The insert changes the state, so it comes after the checks on the gift and the level, and
    // before the reward is given.
    Require(player.State<Claimed>().level_gifts.insert(gift->level).second, "这份礼包已经领过了");
    Reward(player, ItemsOf(*gift));
    player.Push(push::等级礼包_领取{.AwardId = gift->level});
    // Another gift may be waiting: a character of level 30 that has just taken 20 is now reminded
    // of 30.
    RemindOfGift(player);
}

// ---- Minutes online, counted while the character is in the game

std::map<const Player*, DateTime>& EnteredAt() {
    // Keyed by the player's address and not saved. An entry lasts from OnEnter to OnLeave, and its
    // presence means that a visit is being counted.
    static std::map<const Player*, DateTime> entered;
    return entered;
}

// Reads without storing anything, so it can be called at any time during a visit. For example,
// 1200 saved seconds and a visit of 150 make 1350, which is 22 full minutes.
int64_t OnlineMinutes(Player& player) {
    int64_t seconds = player.State<Claimed>().online_seconds;
    if (const auto entered = EnteredAt().find(&player); entered != EnteredAt().end()) {
        seconds += (DateTime::Now() - entered->second) / 1s;
    }
    return seconds / 60;
}

// Empty for an award without an item; claiming such an award marks it as taken and gives nothing.
std::string ItemText(const CountAward& award) {
    return award.PropObject ? Format("{0}×{1}", award.PropObject->Name, award.PropAmount) : std::string();
}

void SendOnline(Player& player) {
    const Claimed& claimed = player.State<Claimed>();
    // The field is 16 bits wide, so the minutes are capped at 32767 before the cast instead of
    // wrapping.
    push::在线领奖_列表 push{.Current = static_cast<int16_t>(std::min<int64_t>(OnlineMinutes(player), INT16_MAX))};
    for (const auto& award : MetaTable<OnlineAwardObject>::ItemList()) {
        push.Rewards.push_back({.Target = award->TargetUseAmount,
                                .Props = ItemText(*award),
                                .Received = claimed.online.contains(award->TargetUseAmount)});
    }
    player.Push(push);
}

void ClaimOnline(Player& player, const request::在线领奖_领取& request) {
    const auto awards = MetaTable<OnlineAwardObject>::ItemList();
    const auto award =
        std::ranges::find_if(awards, [&](const auto& row) { return row->TargetUseAmount == request.Target; });
    Require(award != awards.end(), "没有这项奖励");
    // Uses the live count, so minutes of the present visit count towards a claim before the player
    // has left.
    Require(OnlineMinutes(player) >= request.Target, "在线时间还不够");
    Require(player.State<Claimed>().online.insert(request.Target).second, "这项奖励已经领过了");
    if ((*award)->PropObject) Reward(player, {{(*award)->PropObject->Id, (*award)->PropAmount}});
    player.Push(push::在线领奖_领取{.Target = request.Target});
}

// ---- The cheque pack: a tier is 10 yuan paid

void SendCheques(Player& player) {
    const Claimed& claimed = player.State<Claimed>();
    // Paid is sent in fen, while the claim below names its target in yuan.
    push::支票礼包_列表 push{.Paid = static_cast<int32_t>(std::min<int64_t>(claimed.cheque_fen, INT32_MAX))};
    for (const auto& award : MetaTable<CheckAwardObject>::ItemList()) {
        push.Rewards.push_back({.Target = award->TargetUseAmount,
                                .Props = ItemText(*award),
                                .Received = claimed.cheques.contains(award->TargetUseAmount)});
    }
    player.Push(push);
}

void ClaimCheque(Player& player, const request::支票礼包_领取& request) {
    // Targets come in yuan but the table counts tiers of 10 yuan. The remainder is refused first,
    // as the division would otherwise turn 125 into tier 12.
    Require(request.WideTarget % 10 == 0, "没有这项奖励");
    const auto tier = static_cast<int16_t>(request.WideTarget / 10);
    const auto awards = MetaTable<CheckAwardObject>::ItemList();
    const auto award = std::ranges::find_if(awards, [&](const auto& row) { return row->TargetUseAmount == tier; });
    Require(award != awards.end(), "没有这项奖励");
    Claimed& claimed = player.State<Claimed>();
    // Compares in fen, widened to 64 bits before multiplying. With 12345 fen paid, a target of 120
    // needs 12000 and passes; 130 needs 13000 and is refused.
    Require(claimed.cheque_fen >= int64_t{request.WideTarget} * 100, "累计充值还不够");
    Require(claimed.cheques.insert(tier).second, "这项奖励已经领过了");
    if ((*award)->PropObject) Reward(player, {{(*award)->PropObject->Id, (*award)->PropAmount}});
    // Answers with the target in yuan as requested, not with the tier that is stored.
    player.Push(push::支票礼包_领取{.Target = request.WideTarget});
}

// ---- Official positions, by crystals spent

/// Sample: what this character has spent towards its positions.
constexpr int32_t kCrystalsSpent = 180;

// A level without a row is taken to lie past the top: the player gets a toast and no position is
// pushed.
void SendPosition(Player& player, uint8_t level) {
    const auto position = MetaTable<VIPObject>::ById(level);
    if (!position) return Toast(player, "已是最高官职");
    // The requirement shown is that of the next position. At the top there is no next row, so the
    // position's own requirement is shown.
    const auto next = MetaTable<VIPObject>::ById(level + 1);
    player.Push(push::官职信息{.Level = level,
                               .Name = EnumName(position->Name),
                               .Desc = position->Desc,
                               .Progress = kCrystalsSpent,
                               .Needed = next ? next->NeedCrystal : position->NeedCrystal});
}

// ---- Gift codes: one that gives, one that someone has used, and any other is unknown

constexpr auto kGiftCode = "VESK2026";
constexpr auto kUsedCode = "OLDCODE1";

// Refusals here are toasts followed by a return. Only kGiftCode gets as far as the set of codes,
// so each character can redeem it once.
void Redeem(Player& player, const request::礼包码_兑换& request) {
    // Tested before the comparison with kGiftCode, which would otherwise report this code as
    // unknown.
    if (request.Code == kUsedCode) return Toast(player, "该礼包码已被使用");
    if (request.Code != kGiftCode) return Toast(player, "礼包码不存在");
    if (!player.State<Claimed>().codes.insert(request.Code).second) return Toast(player, "该礼包码已被使用");
    std::vector<IntIntItem> items;
    for (const auto* name : {"大袋银币", "招募令"}) {
        if (const auto prop = MetaTable<PropObject>::ByName(name)) items.push_back({prop->Id, 1});
    }
    Reward(player, items);
    Toast(player, "兑换成功");
}

const Feature rewards([] {
    OnRequest<request::等级礼包_列表>(SendLevelGifts);
    // Entering a scene and levelling up both work out the due gift afresh, so nothing about a
    // pending reminder has to be stored.
    OnSceneReady(RemindOfGift);
    OnLevelUp(RemindOfGift);
    AddButtonDot<push::红点_福利按钮>([](Player& player) { return DueGift(player) != nullptr; });
    OnRequest(ClaimLevelGift);
    OnEnter([](Player& player) { EnteredAt()[&player] = DateTime::Now(); });
    OnLeave([](Player& player) {
        // A leave without a recorded entry adds no time.
        if (const auto entered = EnteredAt().find(&player); entered != EnteredAt().end()) {
            player.State<Claimed>().online_seconds += (DateTime::Now() - entered->second) / 1s;
            // Erased once its seconds are added; otherwise OnlineMinutes would count the same
            // visit twice.
            EnteredAt().erase(entered);
        }
    });
    OnRequest<request::在线领奖_列表>(SendOnline);
    OnRequest(ClaimOnline);
    // One request brings two messages: the cheque tiers, then the present position.
    OnRequest<request::支票礼包_列表>([](Player& player) {
        SendCheques(player);
        SendPosition(player, player.State<Claimed>().position);
    });
    OnRequest(ClaimCheque);
    OnRequest<request::VIP_当前官职信息>(
        [](Player& player) { SendPosition(player, player.State<Claimed>().position); });
    // Only a preview: the stored position stays as it is. From the highest position it ends in the
    // toast of SendPosition.
    OnRequest<request::官职_查看下一级>(
        [](Player& player) { SendPosition(player, static_cast<uint8_t>(player.State<Claimed>().position + 1)); });
    OnRequest(Redeem);
});

}  // namespace

uint8_t OfficialPositionOf(Player& player) {
    return player.State<Claimed>().position;
}
}  // namespace vesk::sandbox
