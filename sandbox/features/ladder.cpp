// The cross-server ladder: regions of players ranked by score and tier. A match pairs the player with a resident of
// the own region and is a real battle; its outcome moves the score and goes into the player's log, whose battles
// can be seen again.

#include <algorithm>
#include <map>

#include "sandbox/feature.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/live.h"
#include "shared/protocol/messages/leagues.h"

namespace vesk::sandbox {
namespace {

// Keeps a standing for each player in memory, ranks the players of a region by it, and settles
// ladder matches. Match picks a resident, notes its number in the standing and starts the battle;
// Settle is called when a battle ends, and knows a ladder match by that number and by the
// description's prefix. It then moves the score, writes the log and sends the panel again.
// Standings come into being when StandingOf is first asked for them, which ranking a region does
// for everyone in it.
constexpr int32_t kRegions = 3;
constexpr int32_t kStartingScore = 1200;
constexpr int32_t kWinScore = 25;
constexpr int32_t kLossScore = 15;
constexpr int32_t kMatchesADay = 5;
constexpr int32_t kPurchases = 3;
constexpr size_t kLogKept = 20;
constexpr auto kBattlePrefix = "天梯赛 · ";

struct LadderStanding {
    int32_t score = kStartingScore;
    int32_t matches_left = kMatchesADay;
    int32_t purchases_left = kPurchases;
    // Newest first, and cut to kLogKept entries by Settle.
    std::vector<HighLadderBattleLogContract> log;
    /// The resident that the pending match was made with.
    int32_t opponent = 0;
};

/// For the run only: the battles of the log are kept for replays as long as the sandbox runs.
std::map<int32_t, LadderStanding>& Standings() {
    // A std::map keeps references to its entries valid while others are added; Match holds one
    // while the ranking creates more.
    static std::map<int32_t, LadderStanding> standings;
    return standings;
}

LadderStanding& StandingOf(Player& player) {
    // The starting score is set on the first call only. Resident 7 at level 30 gets 600 + 750 +
    // 119 = 1469.
    auto [found, added] = Standings().try_emplace(player.number);
    // A resident's score follows its level, so that the tiers are all peopled.
    if (added && player.account_id == 0) found->second.score = 600 + player.level * 25 + player.number * 17 % 200;
    return found->second;
}

/// Regions count from 1. A player's is the first; residents spread over all.
int32_t RegionOf(const Player& player) {
    // Resident 7 is in region 1 + 7 % 3 = 2.
    return player.account_id == 0 ? 1 + player.number % kRegions : 1;
}

SectionEnum TierOf(int32_t score) {
    using enum SectionEnum;
    // Tested from the top down, and a bound belongs to the higher tier: 1500 is 白银, 1499 is 青铜.
    return score >= 2400 ? 钻石 : score >= 1900 ? 黄金 : score >= 1500 ? 白银 : score >= 1100 ? 青铜 : 黑铁;
}

std::vector<Player*> RegionRanking(int32_t region) {
    std::vector<Player*> ranked;
    for (Player& each : Players()) {
        if (RegionOf(each) == region) ranked.push_back(&each);
    }
    // Equal scores keep the order of Players(), so ranks don't change from one call to the next.
    std::ranges::stable_sort(ranked, std::greater{}, [](Player* each) { return StandingOf(*each).score; });
    return ranked;
}

HighLadderRaceEntityContract LineOf(Player& player, int32_t rank) {
    const int32_t score = StandingOf(player).score;
    return {.rank = rank,
            .actorName = player.name,
            .sectionId = ToNumber(TierOf(score)),
            .serverName = Format("{0}区", RegionOf(player)),
            .score = score};
}

void SendCounts(Player& player) {
    const LadderStanding& standing = StandingOf(player);
    player.Push(push::天梯赛_刷新次数{.RemainAmount = standing.matches_left,
                                      .RemainBuyAmount = standing.purchases_left,
                                      .RemainBuyLimitAmount = kPurchases});
}

void SendRegion(Player& player, int32_t region) {
    push::天梯赛_天梯排行 push{.ShownRegion = static_cast<uint8_t>(region),
                               .OwnRegion = static_cast<uint8_t>(RegionOf(player))};
    const std::vector<Player*> ranked = RegionRanking(region);
    for (size_t i = 0; i < ranked.size() && i < 50; ++i) push.Lines.push_back(LineOf(*ranked[i], int32_t(i + 1)));
    player.Push(push);
}

void SendOwnLine(Player& player) {
    const std::vector<Player*> ranked = RegionRanking(RegionOf(player));
    // Compares addresses, so it finds the player's own object in the list; places count from 1.
    const auto place = std::ranges::find(ranked, &player) - ranked.begin() + 1;
    player.Push(push::天梯赛_我的排名{LineOf(player, static_cast<int32_t>(place))});
}

void SendLog(Player& player) {
    player.Push(push::天梯赛_战报列表{.Battles = StandingOf(player).log});
}

void Open(Player& player) {
    SendCounts(player);
    SendOwnLine(player);
    SendRegion(player, RegionOf(player));
    SendLog(player);
}

void Match(Player& player) {
    LadderStanding& standing = StandingOf(player);
    // A match is checked for here but spent in Settle, when the battle has ended.
    Require(standing.matches_left > 0, "今日天梯次数已用完");
    // The resident of the own region whose score is nearest.
    Player* opponent = nullptr;
    for (Player* each : RegionRanking(RegionOf(player))) {
        if (each->account_id != 0) continue;
        const auto distance = [&](Player* other) { return std::abs(StandingOf(*other).score - standing.score); };
        // Only a smaller distance replaces the choice. For a score of 1200, a resident at 1215
        // comes before one at 1185 in the ranking and is kept.
        if (!opponent || distance(each) < distance(opponent)) opponent = each;
    }
    Require(opponent != nullptr, "暂时没有匹配到对手");
    Fighter enemy = HeroFighter(*opponent, BattleUnitId::B_F_3);
    enemy.stats.Hp = enemy.stats.HpMax = std::max(1, enemy.stats.HpMax / 2);
    enemy.stats.Ap /= 2;
    // Noted before the battle starts, because Settle ignores a battle without it.
    standing.opponent = opponent->number;
    StartBattle(player, {.description = kBattlePrefix + opponent->name, .enemies = {enemy}, .taunt = "天梯见！"});
}

void Settle(Player& player, const Challenge& challenge, Outcome outcome) {
    LadderStanding& standing = StandingOf(player);
    if (standing.opponent == 0 || !challenge.description.starts_with(kBattlePrefix)) return;
    // Clearing the number makes a match count once, even if another battle ends later.
    Player* opponent = FindPlayer(std::exchange(standing.opponent, 0));
    if (!opponent) return;
    const bool won = outcome == Outcome::Won;
    --standing.matches_left;
    // Any outcome but a win costs points, down to 0 at the least: 1200 becomes 1225 or 1185, and
    // 10 becomes 0.
    standing.score = std::max(0, standing.score + (won ? kWinScore : -kLossScore));
    const Recording* recording = LastBattleOf(player);
    // Without a recording the entry is still written, with an empty battle id.
    standing.log.insert(standing.log.begin(), {.BattleId = recording ? KeepReplay(*recording) : ObjectId{},
                                               .CreatedAt = DateTime::Now(),
                                               .ServerName = Format("{0}区", RegionOf(*opponent)),
                                               .PlayerName = opponent->name,
                                               .Section = TierOf(StandingOf(*opponent).score),
                                               .IsWin = won,
                                               .Level = opponent->level});
    // New entries go in at the front, so the cut drops the oldest.
    if (standing.log.size() > kLogKept) standing.log.resize(kLogKept);
    Open(player);
}

const Feature ladder([] {
    OnRequest<request::天梯赛_打开面板>(Open);
    OnRequest<request::天梯赛_匹配>(Match);
    OnRequest<request::天梯赛_购买次数>([](Player& player) {
        LadderStanding& standing = StandingOf(player);
        Require(standing.purchases_left > 0, "今日购买次数已用完");
        --standing.purchases_left;
        ++standing.matches_left;
        SendCounts(player);
    });
    OnRequest([](Player& player, const request::天梯赛_查看大区排名& request) {
        Require(request.Region >= 1 && request.Region <= kRegions, "没有这个赛区");
        SendRegion(player, request.Region);
    });
    OnBattleEnd(Settle);
});

}  // namespace
}  // namespace vesk::sandbox
