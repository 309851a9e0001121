// The welfare lottery: a ring of the first ten prizes of the table, and draws that follow a fixed sequence, so that a
// test knows where the ring stops. Draws count towards the rewards of draws made.

#include "shared/protocol/messages/lottery.h"

#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/admin.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/inventory.h"
#include "shared/meta/rows/rewards.h"
#include "shared/protocol/messages/admin.h"
#include "shared/protocol/messages/hud.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kRingCells = 10;
constexpr int32_t kPrice = 100;
/// The prizes that the draws give, one after another, round and round.
constexpr int32_t kSequence[] = {5, 2, 8, 1, 6, 3, 9, 4, 7, 10};

// One player's lottery. The head start of 12 goes into draws alone: next still begins at 0, so the
// first draw gives prize 5, and claimed is empty, so rewards within reach of 12 draws can be
// collected at once.
struct Lottery {
    static constexpr auto kSavedAs = "lottery";
    Lottery() = default;
    // A ready-made character has drawn before, enough for the first reward.
    explicit Lottery(const Player& player) : draws(player.level > 1 ? 12 : 0) {}
    int32_t draws = 0;
    int32_t today = 0;
    // Grows without being wrapped; Draw takes the remainder by the length of the sequence. At 12
    // the next draw reads kSequence[2], which is prize 8.
    size_t next = 0;
    std::set<uint8_t> claimed;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Lottery, draws, today, next, claimed)
};

// One pool shared by all players. It is kept in memory only, so a new run starts again from this
// amount.
int32_t& PrizePool() {
    static int32_t pool = 88'888;
    return pool;
}

// The log is shared by all players too and grows with each prize won; the request for it sends
// just the tail.
std::vector<std::string>& WinLog() {
    static std::vector<std::string> lines{"一剑霜寒 抽中了 超级藏宝图", "青梅煮酒 抽中了 万年雪莲",
                                          "洛水惊鸿 抽中了 招募令"};
    return lines;
}

// Sends the ring and then the pool. A draw is free while today is 0, so Draw must raise the count
// before it calls this.
void SendRing(Player& player) {
    const Lottery& lottery = player.State<Lottery>();
    push::福利_抽奖_奖品列表 push{.Price = kPrice, .TodayAmount = lottery.today, .Free = lottery.today == 0};
    for (const auto& prize : MetaTable<LotteryObject>::ItemList()) {
        if (push.Prizes.size() == kRingCells) break;
        // A row without an item takes no cell, so the ring may reach beyond the tenth row of the
        // table.
        if (prize->Prop) push.Prizes.push_back({.Id = prize->Id, .PropId = prize->Prop->Id});
    }
    player.Push(push);
    player.Push(push::福利_奖池刷新{.TotalBonus = PrizePool()});
}

void SendAwards(Player& player) {
    const Lottery& lottery = player.State<Lottery>();
    push::充值_发送抽奖累充列表 push{.TotalPay = lottery.draws};
    for (const auto& award : MetaTable<TotalLotteryObject>::ItemList()) {
        // Claimed is tested first, because a claimed reward also meets its price and would
        // otherwise show as ready again. Price here is a number of draws: with 12 draws, a reward
        // priced 10 is ready and one priced 20 is not.
        const auto status = lottery.claimed.contains(award->Id) ? TotalPayItemStatus::已领取
                            : lottery.draws >= award->Price     ? TotalPayItemStatus::可领取
                                                                : TotalPayItemStatus::未达到;
        push.Awards.push_back(
            {.AwardId = award->Id, .AwardName = award->Title, .Props = award->PropList, .Status = status});
    }
    player.Push(push);
}

// Result is the answer type of the request, for one draw or ten. All draws go into a single
// answer, while each prize is broadcast on its own.
template <class Result>
void Draw(Player& player, int times) {
    Lottery& lottery = player.State<Lottery>();
    Result result;
    for (int i = 0; i < times; ++i) {
        const auto prize = MetaTable<LotteryObject>::ById(kSequence[lottery.next++ % std::size(kSequence)]);
        if (!prize || !prize->Prop) continue;
        GiveItem(player, prize->Prop->Id, prize->Amount);
        // Overwritten on each pass, so the answer names the last prize drawn: ten draws from the
        // start of the sequence end on 10.
        result.LotteryId = prize->Id;
        result.Props.push_back({prize->Prop->Id, prize->Amount});
        const std::string line = Format("{0} 抽中了 {1}", player.name, prize->Prop->Name);
        WinLog().push_back(line);
        Broadcast(push::福利_抽奖_中奖记录_添加{.Line = line});
    }
    lottery.draws += times;
    lottery.today += times;
    // A tenth of the price of the draws joins the pool: 10 for one draw, 100 for ten.
    PrizePool() += kPrice * times / 10;
    player.Push(result);
    SendRing(player);
    RefreshButtonDot<push::红点_抽奖累积按钮>(player);
}

void ClaimAward(Player& player, const request::抽奖_领取累充奖励& request) {
    const TotalLotteryObject& award = Need(MetaTable<TotalLotteryObject>::ById(request.AwardId), "没有这项奖励");
    Lottery& lottery = player.State<Lottery>();
    Require(lottery.draws >= award.Price, "累计抽奖次数还不够");
    // The insert both tests and marks the claim. It has to follow the check of draws, or a reward
    // not yet reached would be marked as claimed.
    Require(lottery.claimed.insert(award.Id).second, "这项奖励已经领过了");
    Reward(player, award.PropList);
    SendAwards(player);
}

// The same condition that SendAwards shows as ready, so the dot and the list agree.
bool AwardWaits(Player& player) {
    const Lottery& lottery = player.State<Lottery>();
    return std::ranges::any_of(MetaTable<TotalLotteryObject>::ItemList(), [&](const auto& award) {
        return lottery.draws >= award->Price && !lottery.claimed.contains(award->Id);
    });
}

const Feature lottery([] {
    AddButtonDot<push::红点_抽奖按钮>([](Player& player) { return player.State<Lottery>().today == 0; });
    AddButtonDot<push::红点_抽奖累积按钮>(AwardWaits);
    OnRequest<request::福利_抽奖_奖品列表>([](Player& player) {
        SendRing(player);
        SendAwards(player);
    });
    OnRequest<request::福利_抽奖_中奖记录>([](Player& player) {
        const auto& lines = WinLog();
        // Sends the latest 20 lines: of 25, the sixth to the last. The size is tested first, since
        // stepping back 20 in a shorter log would leave the vector.
        const auto first = lines.size() > 20 ? lines.end() - 20 : lines.begin();
        player.Push(push::福利_抽奖_中奖记录{.Lines = {first, lines.end()}});
    });
    OnRequest([](Player& player, const request::福利_抽奖_单次抽奖&) { Draw<push::福利_抽奖_单次抽奖>(player, 1); });
    OnRequest([](Player& player, const request::福利_抽奖_十次连抽&) { Draw<push::福利_抽奖_十次连抽>(player, 10); });
    OnRequest<request::抽奖_获取累充列表>(SendAwards);
    OnRequest(ClaimAward);
    // A game master's test: the day's draws start again, the free one first.
    OnRequest<request::福利_抽奖_强制刷新>([](Player& player) {
        RequireGameMaster(player);
        player.State<Lottery>().today = 0;
        SendRing(player);
        Toast(player, "抽奖已刷新");
    });
});

}  // namespace
}  // namespace vesk::sandbox
