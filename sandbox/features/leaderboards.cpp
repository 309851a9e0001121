// The leaderboards, ranked anew on each request from the characters that the sandbox holds.

#include "shared/protocol/messages/leaderboards.h"

#include <algorithm>

#include "sandbox/feature.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/leaderboards.h"
#include "sandbox/features/rewards.h"

namespace vesk::sandbox {

// The boards that rank a standing reach it through here, so a character gets its values when a
// board first needs them. The flag is set before the account is looked at, so residents and
// players alike pass this block once, and a later change of level does not move a resident's
// made-up numbers.
Standing& StandingOf(Player& player) {
    Standing& standing = player.State<Standing>();
    if (!standing.seeded) {
        standing.seeded = true;
        if (player.account_id == 0) {
            // A resident has climbed and fought as far as its level and its number make plausible.
            const int32_t n = player.number;
            // Each product is taken before its remainder, so the same level and number give the
            // same standing. A resident numbered 10 at level 30 gets 800 + 360 + 370 % 300 = 1230
            // here, then floor 10 + 3 = 13, vip 1 + 1 = 2, castle 6 + 2 = 8, kills 4500 + 530 =
            // 5030 and soldiers 72000 + 1310 = 73310.
            standing.league_score = 800 + player.level * 12 + n * 37 % 300;
            // The clamp holds the floor within a byte before the cast. Its lower bound of 1 also
            // keeps a low resident on the board, since SendBoard drops zeros.
            standing.tower_floor = static_cast<uint8_t>(std::clamp(player.level / 3 + n % 7, 1, 99));
            standing.vip = static_cast<uint8_t>(1 + n % 9);
            standing.castle = static_cast<uint8_t>(std::clamp(player.level / 5 + n % 4, 1, 30));
            standing.kills = player.level * 150 + n * 53 % 900;
            standing.soldiers = int64_t{player.level} * 2400 + n * 131 % 5000;
        }
    }
    return standing;
}

namespace {

/// The lines that a board sends.
constexpr size_t kLinesShown = 50;
/// The highest place that a line can carry.
constexpr size_t kLastPlace = 255;

// Narrows the level to the byte that a line carries. Level 300 shows as 255, where a bare cast
// would give 44; the board still ranks by the full level.
uint8_t LevelOf(const Player& player) {
    return static_cast<uint8_t>(std::clamp(player.level, 0, 255));
}

/// The best score of the player's generals of a type, or the best of all types; a resident's is made up.
int32_t GeneralScore(Player& player, std::optional<int16_t> type, std::string& name) {
    // With a start at zero and a strict comparison, the name is written only for a general of
    // positive power, and the first of two equals wins. If none qualifies, the caller's string
    // stays as it was.
    int32_t best = 0;
    for (const OwnedGeneral& general : RosterOf(player).generals) {
        if (type && general.type != *type) continue;
        if (const int32_t power = general.Power(); power > best) {
            best = power;
            name = general.Type() ? general.Type()->AnimalName : "";
        }
    }
    // With no type asked for, the number picks one from 1 to 28: number 10 gives type 11, and at
    // level 30 a power of 4800 + 710 = 5510. A type without a row leaves the result at 0, which
    // keeps the resident off the board.
    if (best == 0 && player.account_id == 0) {
        const auto general = MetaTable<AnimalObject>::ById(type.value_or(static_cast<int16_t>(1 + player.number % 28)));
        if (general) {
            best = player.level * 160 + player.number * 71 % 1200;
            name = general->AnimalName;
        }
    }
    return best;
}

/// Ranks every character with a positive value, highest first, and sends the board with the player's own line.
template <class Push, class Line = typename decltype(Push::Lines)::value_type>
void SendBoard(Player& player, auto value_of, auto line_of) {
    std::vector<std::pair<Player*, int64_t>> ranked;
    for (Player& each : Players()) {
        if (const int64_t value = value_of(each); value > 0) ranked.emplace_back(&each, value);
    }
    // The sort is stable, so characters with equal values keep the order of Players() and still
    // get different, consecutive ranks.
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Player*, int64_t>::second);
    Push push;
    // The loop runs past the lines shown to find the player's own place: someone in place 120 gets
    // Mine with rank 120 but no entry in Lines. From place 256 on, or with a value of zero, Mine
    // keeps its default. The stop at 255 also keeps i + 1 within a byte.
    for (size_t i = 0; i < ranked.size() && i < kLastPlace; ++i) {
        Line line = line_of(*ranked[i].first, ranked[i].second);
        line.Rank = static_cast<uint8_t>(i + 1);
        if (i < kLinesShown) push.Lines.push_back(line);
        if (ranked[i].first == &player) push.Mine = line;
    }
    player.Push(push);
}

// This board ranks factions, not characters, so it does not use SendBoard. Factions without a
// score stay in, and the player's own is looked for only among the lines sent, so one in place 51
// leaves Mine at its default.
void SendFactionBoard(Player& player) {
    std::vector<FactionStanding> factions = FactionStandings();
    std::ranges::stable_sort(factions, std::greater{}, &FactionStanding::war_score);
    push::排行榜_帮战积分榜 push;
    const std::string own = FactionNameOf(player);
    for (size_t i = 0; i < factions.size() && i < kLinesShown; ++i) {
        const FactionScoreRankItem line{
            .Rank = static_cast<uint8_t>(i + 1), .FactionName = factions[i].name, .Score = factions[i].war_score};
        push.Lines.push_back(line);
        if (!own.empty() && factions[i].name == own) push.Mine = line;
    }
    player.Push(push);
}

// The boards of characters hand SendBoard two functions: the first gives the value to rank by, the
// second turns a character and that value into a line. The second leaves Rank alone, since
// SendBoard sets it afterwards.
const Feature leaderboards([] {
    OnRequest<request::排行榜_等级排行榜>([](Player& player) {
        SendBoard<push::排行榜_等级排行榜>(
            player, [](Player& each) { return each.level; },
            [](Player& each, int64_t) {
                return PlayerLevelRankItem{
                    .PlayerName = each.name, .FactionName = FactionNameOf(each), .PlayerLevel = LevelOf(each)};
            });
    });
    OnRequest<request::排行榜_武将战力榜>([](Player& player) {
        SendBoard<push::排行榜_武将战力榜>(
            player,
            [](Player& each) {
                std::string name;
                return GeneralScore(each, std::nullopt, name);
            },
            [](Player& each, int64_t power) {
                std::string name;
                // Called again just for the name, and only for characters that get a line, at most
                // 255 of them; the power comes from the ranking pass.
                GeneralScore(each, std::nullopt, name);
                return AnimalPowerRankItem{
                    .PlayerName = each.name, .AnimalName = name, .AnimalPower = static_cast<int32_t>(power)};
            });
    });
    OnRequest([](Player& player, const request::排行榜_武将国服榜& request) {
        const int16_t type = request.AnimalId;
        SendBoard<push::排行榜_武将国服榜>(
            player,
            [type](Player& each) {
                std::string name;
                return GeneralScore(each, type, name);
            },
            [type](Player& each, int64_t score) {
                std::string name;
                GeneralScore(each, type, name);
                return HeroRankItem{
                    .PlayerName = each.name, .AnimalName = name, .AnimalScore = static_cast<int32_t>(score)};
            });
    });
    OnRequest<request::排行榜_个人联赛榜>([](Player& player) {
        SendBoard<push::排行榜_个人联赛榜>(
            player, [](Player& each) { return StandingOf(each).league_score; },
            [](Player& each, int64_t score) {
                return LeagueScoreRankItem{.PlayerName = each.name,
                                           .FactionName = FactionNameOf(each),
                                           .LeagueScore = static_cast<int32_t>(score)};
            });
    });
    OnRequest<request::排行榜_通天塔排行榜>([](Player& player) {
        SendBoard<push::排行榜_通天塔排行榜>(
            player, [](Player& each) { return StandingOf(each).tower_floor; },
            [](Player& each, int64_t floor) {
                return TowerFloorRankItem{
                    .PlayerName = each.name, .FactionName = FactionNameOf(each), .Floor = static_cast<uint8_t>(floor)};
            });
    });
    OnRequest<request::排行榜_帮战积分榜>(SendFactionBoard);
    // What the spending board would rank is not settled; the client ignores the answer.
    OnRequest<request::排行榜_消费榜>([](Player& player) { player.Push(push::排行榜_消费榜{}); });
    OnRequest<request::排行榜_VIP>([](Player& player) {
        SendBoard<push::排行榜_VIP>(
            // A player's position is the one that its position screen shows; a resident's is made up.
            player, [](Player& each) { return each.account_id == 0 ? StandingOf(each).vip : OfficialPositionOf(each); },
            [](Player& each, int64_t vip) {
                return VipLevelRankItem{
                    .PlayerName = each.name, .FactionName = FactionNameOf(each), .Level = static_cast<uint8_t>(vip)};
            });
    });
    OnRequest<request::排行榜_SLG_城堡>([](Player& player) {
        SendBoard<push::排行榜_SLG_城堡>(
            player, [](Player& each) { return StandingOf(each).castle; },
            [](Player& each, int64_t level) {
                return SLGCastleRankItem{
                    .PlayerName = each.name, .FactionName = FactionNameOf(each), .Level = static_cast<uint8_t>(level)};
            });
    });
    OnRequest<request::排行榜_SLG_杀敌>([](Player& player) {
        SendBoard<push::排行榜_SLG_杀敌>(
            player, [](Player& each) { return StandingOf(each).kills; },
            [](Player& each, int64_t kills) {
                return SLGSoldierEliminateRankItem{
                    .PlayerName = each.name, .FactionName = FactionNameOf(each), .Amount = static_cast<int32_t>(kills)};
            });
    });
    OnRequest<request::排行榜_帮派士兵排行>([](Player& player) {
        SendBoard<push::排行榜_帮派士兵排行>(
            player, [](Player& each) { return StandingOf(each).soldiers; },
            [](Player& each, int64_t soldiers) {
                // The amount is 64 bits wide in the line too, so it needs no cast.
                return SLGFactionSoldierRankItem{
                    .PlayerName = each.name, .FactionName = FactionNameOf(each), .Amount = soldiers};
            });
    });
});

}  // namespace
}  // namespace vesk::sandbox
