// The duel king and the lords melee: events whose battles the sandbox fights out by itself. Each battle is kept for
// its replay for as long as the sandbox runs.

#include <map>

#include "sandbox/feature.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/recordings.h"
#include "shared/protocol/messages/events.h"

namespace vesk::sandbox {
namespace {

constexpr size_t kMeleeRecords = 6;
constexpr size_t kMeleeRanking = 10;
constexpr uint8_t kSlots = 6;

/// The duel-king results, by player number and stage: fought the first time that they are asked for.
std::map<std::pair<int32_t, uint8_t>, std::vector<DuelGeneralRow>>& DuelResults() {
    static std::map<std::pair<int32_t, uint8_t>, std::vector<DuelGeneralRow>> results;
    return results;
}

ObjectId FightDuel(const General& own, const General& rival) {
    Field field{{GeneralFighter(own, BattleUnitId::R_F_3), GeneralFighter(rival, BattleUnitId::B_F_3)}};
    return KeepReplay(FightOut(Format("单挑 · {0} 对 {1}", own.name, rival.name), std::move(field)));
}

void SendDuel(Player& player, AnimalBattleStage stage) {
    const uint8_t at = ToNumber(stage);
    auto [found, added] = DuelResults().try_emplace({player.number, at});
    if (added) {
        const std::vector<General> generals = GeneralsOf(player);
        for (size_t i = 0; i < generals.size(); ++i) {
            // A general goes as far as its place in the roster lets it: the first reaches the later stages.
            if (at > 6 - i) continue;
            const General& own = generals[i];
            const General rival{
                {}, MetaTable<AnimalObject>::ById(1 + (own.type ? own.type->Id : 0) % 28), own.level, own.star};
            const bool fought = rival.type && own.type;
            found->second.push_back({.AnimalId = own.type ? own.type->Id : int16_t{0},
                                     .Won = at + i < 6,
                                     .BattleId = fought ? FightDuel(own, rival) : ObjectId{}});
        }
    }
    player.Push(push::我是单挑王_查看我的武将{.Generals = found->second});
}

struct Melee {
    int32_t score = 0;
    std::vector<MeleeBattleRow> records;
};

Melee& MeleeOf(Player& player) {
    static std::map<int32_t, Melee> melees;
    auto [found, added] = melees.try_emplace(player.number);
    if (added) {
        const std::vector<Player*> residents = Residents();
        for (size_t i = 0; i < residents.size() && i < kMeleeRecords; ++i) {
            Player& rival = *residents[i];
            Field field{{HeroFighter(player, BattleUnitId::R_F_3), HeroFighter(rival, BattleUnitId::B_F_3)}};
            const bool won = i % 2 == 1;
            found->second.records.push_back(
                {.BattleId =
                     KeepReplay(FightOut(Format("诸侯混战 · {0} 对 {1}", player.name, rival.name), std::move(field))),
                 .BluePlayerName = rival.name,
                 .BlueWin = !won,
                 .RedPlayerName = player.name,
                 .RedWin = won});
            if (won) found->second.score += 30;
        }
    }
    return found->second;
}

void SendMelee(Player& player) {
    const Melee& melee = MeleeOf(player);
    push::诸侯混战_面板信息 push{.Score = melee.score, .Battles = melee.records};
    std::vector<std::pair<std::string, int32_t>> ranking{{player.name, melee.score}};
    const std::vector<Player*> residents = Residents();
    for (size_t i = 0; i < residents.size() && i + 1 < kMeleeRanking; ++i) {
        ranking.emplace_back(residents[i]->name, static_cast<int32_t>(200 - 15 * i));
    }
    std::ranges::stable_sort(ranking, std::greater{}, &std::pair<std::string, int32_t>::second);
    for (size_t i = 0; i < ranking.size(); ++i) {
        const auto rank = static_cast<int32_t>(i + 1);
        push.Ranking.push_back({.PlayerName = ranking[i].first, .Score = ranking[i].second, .Rank = rank});
        if (ranking[i].first == player.name) push.Rank = rank;
    }
    player.Push(push);
}

const Feature melee([] {
    OnRequest([](Player& player, const request::我是单挑王_查看我的武将& request) {
        Require(IsEnumMember(request.Stage), "没有这个阶段");
        SendDuel(player, request.Stage);
    });
    OnRequest<request::诸侯混战_面板信息>(SendMelee);
    OnRequest([](Player& player, const request::诸侯混战_保存配置& request) {
        Require(request.Slot >= 1 && request.Slot <= kSlots, "没有这个配置");
        Toast(player, Format("配置{0}已保存", request.Slot));
    });
});

}  // namespace
}  // namespace vesk::sandbox
