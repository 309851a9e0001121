// The peak contest: the player and fifteen residents knocked out over four stages, each match fought out and kept
// for its replay.

#include "shared/protocol/messages/bracket.h"

#include <algorithm>
#include <array>

#include "sandbox/feature.h"
#include "sandbox/features/battle/recordings.h"

namespace vesk::sandbox {
namespace {

constexpr int16_t kSeason = 1;
constexpr size_t kEntrants = 16;

struct Bracket {
    std::vector<PeakEntrantRow> entrants;
    /// By battle id.
    std::map<ObjectId, Recording> matches;
};

/// Fights out one match and tells whether the first entrant won.
bool Fight(Bracket& bracket, Player& first, Player& second, ObjectId& battle) {
    Field field{{HeroFighter(first, BattleUnitId::R_F_3), HeroFighter(second, BattleUnitId::B_F_3)}};
    Recording recording{first.name + " 对阵 " + second.name};
    while (!field.Winner()) recording.PlayRound(field);
    battle = NewId();
    const bool won = field.Winner() == BattleCamp::红方;
    bracket.matches.emplace(battle, std::move(recording));
    return won;
}

Bracket Draw(Player& player) {
    // The player and the strongest of the others: residents first, then other characters.
    std::vector<Player*> field{&player};
    std::vector<Player*> others = Residents();
    for (Player& other : Players()) {
        if (other.account_id != 0) others.push_back(&other);
    }
    for (Player* other : others) {
        if (field.size() == kEntrants) break;
        if (other != &player) field.push_back(other);
    }
    Require(field.size() == kEntrants, "参赛人数不足，巅峰赛尚未开始");
    Bracket bracket;
    for (const Player* entrant : field) {
        bracket.entrants.push_back({.LeagueMemberId = NewId(),
                                    .ActorId = entrant->Id(),
                                    .ActorName = entrant->name,
                                    .Season = kSeason,
                                    .FactionName = std::string(),
                                    .Level = entrant->level,
                                    .Status = uint8_t{0},
                                    .CharacterType = entrant->class_id});
    }
    // Each stage's places in order; the winner of places 2k+1 and 2k+2 takes place k+1 of the next.
    std::vector<size_t> standing(bracket.entrants.size());
    for (size_t index = 0; index < standing.size(); ++index) standing[index] = index;
    uint8_t first_place = 1;
    for (int stage = 0; stage < 4 && standing.size() > 1; ++stage) {
        for (size_t place = 0; place < standing.size(); ++place) {
            PeakEntrantRow& row = bracket.entrants[standing[place]];
            const auto slot = static_cast<uint8_t>(first_place + place);
            std::array<std::optional<uint8_t>*, 4> slots{&row.Slot16, &row.Slot8, &row.Slot4, &row.Slot2};
            *slots[stage] = slot;
        }
        std::vector<size_t> winners;
        for (size_t place = 0; place + 1 < standing.size(); place += 2) {
            PeakEntrantRow& left = bracket.entrants[standing[place]];
            PeakEntrantRow& right = bracket.entrants[standing[place + 1]];
            ObjectId battle;
            const bool left_won = Fight(bracket, *field[standing[place]], *field[standing[place + 1]], battle);
            std::array<std::optional<bool>*, 4> left_won_at{&left.Won16, &left.Won8, &left.Won4, &left.Won2};
            std::array<std::optional<bool>*, 4> right_won_at{&right.Won16, &right.Won8, &right.Won4, &right.Won2};
            std::array<std::optional<ObjectId>*, 4> left_battle{&left.Battle16, &left.Battle8, &left.Battle4,
                                                                &left.Battle2};
            std::array<std::optional<ObjectId>*, 4> right_battle{&right.Battle16, &right.Battle8, &right.Battle4,
                                                                 &right.Battle2};
            *left_won_at[stage] = left_won;
            *right_won_at[stage] = !left_won;
            *left_battle[stage] = battle;
            *right_battle[stage] = battle;
            winners.push_back(standing[left_won ? place : place + 1]);
        }
        first_place = static_cast<uint8_t>(first_place + standing.size());
        standing = std::move(winners);
    }
    return bracket;
}

Bracket& BracketOf(Player& player) {
    Bracket& bracket = player.State<Bracket>();
    if (bracket.entrants.empty()) bracket = Draw(player);
    return bracket;
}

void SendBracket(Player& player) {
    player.Push(push::新联赛_巅峰赛_对战列表{.Entrants = BracketOf(player).entrants});
}

void ReplayMatch(Player& player, const request::新联赛_巅峰赛_查看战斗录像& request) {
    const Bracket& bracket = BracketOf(player);
    const auto match = bracket.matches.find(request.BattleId);
    Require(match != bracket.matches.end(), "这个席位还没有比赛");
    Replay(player, match->second);
}

const Feature bracket([] {
    OnRequest<request::新联赛_巅峰赛_打开面板>(SendBracket);
    OnRequest(ReplayMatch);
});

}  // namespace
}  // namespace vesk::sandbox
