// The duel king and the lords melee: events whose battles the sandbox fights out by itself, each battle deciding its
// winner. Each battle is kept for its replay for as long as the sandbox runs.

#include <algorithm>
#include <array>
#include <map>

#include "sandbox/feature.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/recordings.h"
#include "shared/protocol/messages/events.h"

namespace vesk::sandbox {
namespace {

constexpr uint8_t kSlots = 6;

/// Fights it out, keeps the replay, and tells whether the red side won.
bool Fight(std::string description, Fighter red, Fighter blue, ObjectId& battle) {
    Field field{{std::move(red), std::move(blue)}};
    Recording recording{std::move(description)};
    while (!field.Winner()) recording.PlayRound(field);
    battle = KeepReplay(std::move(recording));
    return field.Winner() == BattleCamp::红方;
}

// ---- The duel king: sixty-four generals knocked out over six stages; the last one standing is the champion.

constexpr size_t kDuelists = 64;
constexpr uint8_t kChampion = 6;

/// The player's generals in each stage that they reached, by player number; fought the first time that it is asked.
using DuelResults = std::array<std::vector<DuelGeneralRow>, kChampion + 1>;

/// The rivals are generals of the table at the level of the player's own, so that every stage is a contest.
std::vector<General> Duelists(Player& player, std::vector<bool>& own_places) {
    std::vector<General> own = GeneralsOf(player);
    std::erase_if(own, [](const General& general) { return !general.type; });
    if (own.size() > kDuelists) own.resize(kDuelists);
    std::vector<General> duelists(kDuelists);
    const size_t spacing = own.empty() ? 1 : kDuelists / own.size();
    std::vector<bool>& taken = own_places;
    taken.assign(kDuelists, false);
    // The player's generals stand apart, so that they meet as late as the draw allows.
    for (size_t i = 0; i < own.size(); ++i) {
        duelists[i * spacing] = own[i];
        taken[i * spacing] = true;
    }
    const int32_t level = own.empty() ? player.level : own.front().level;
    const std::vector<MetaRow<AnimalObject>>& types = MetaTable<AnimalObject>::ItemList();
    for (size_t i = 0, next = 0; i < kDuelists && !types.empty(); ++i) {
        if (taken[i]) continue;
        const MetaRow<AnimalObject>& type = types[next++ % types.size()];
        duelists[i] = General{{}, type, std::max(1, level - 2 + static_cast<int32_t>(i % 5)), 3};
    }
    return duelists;
}

DuelResults FightDuels(Player& player) {
    std::vector<bool> own;
    std::vector<General> duelists = Duelists(player, own);
    std::vector<size_t> standing(duelists.size());
    for (size_t i = 0; i < standing.size(); ++i) standing[i] = i;
    DuelResults results;
    for (uint8_t stage = 0; stage < kChampion && standing.size() > 1; ++stage) {
        std::vector<size_t> winners;
        for (size_t place = 0; place + 1 < standing.size(); place += 2) {
            const size_t left = standing[place], right = standing[place + 1];
            const General& red = duelists[left];
            const General& blue = duelists[right];
            ObjectId battle;
            const bool red_won = red.type && blue.type ? Fight(Format("单挑 · {0} 对 {1}", red.name, blue.name),
                                                               GeneralFighter(red, BattleUnitId::R_F_3),
                                                               GeneralFighter(blue, BattleUnitId::B_F_3), battle)
                                                       : static_cast<bool>(red.type);
            for (const auto& [index, won] : {std::pair{left, red_won}, std::pair{right, !red_won}}) {
                if (own[index]) {
                    results[stage].push_back({.AnimalId = duelists[index].type->Id, .Won = won, .BattleId = battle});
                }
            }
            winners.push_back(red_won ? left : right);
        }
        standing = std::move(winners);
    }
    if (standing.size() == 1 && own[standing.front()]) {
        // The champion's row shows the final that made it.
        const int16_t type = duelists[standing.front()].type->Id;
        const auto final = std::ranges::find(results[kChampion - 1], type, &DuelGeneralRow::AnimalId);
        results[kChampion].push_back(
            {.AnimalId = type,
             .Won = true,
             .BattleId = final != results[kChampion - 1].end() ? final->BattleId : ObjectId{}});
    }
    return results;
}

void SendDuel(Player& player, AnimalBattleStage stage) {
    static std::map<int32_t, DuelResults> events;
    auto found = events.find(player.number);
    if (found == events.end()) found = events.emplace(player.number, FightDuels(player)).first;
    player.Push(push::我是单挑王_查看我的武将{.Generals = found->second.at(ToNumber(stage))});
}

// ---- The lords melee: one for all, in which every lord fights six others; a victory is worth 30 points.

constexpr size_t kMeleeRivals = 6;
constexpr size_t kMeleeResidents = 9;
constexpr int32_t kWinPoints = 30;

struct Melee {
    std::map<int32_t, int32_t> scores;
    /// Each lord's battles, by player number.
    std::map<int32_t, std::vector<MeleeBattleRow>> records;
    bool residents_fought = false;
};

Melee& TheMelee() {
    static Melee melee;
    return melee;
}

/// Fights one battle of the melee and counts it for both sides.
void MeleeBattle(Melee& melee, Player& red, Player& blue) {
    ObjectId battle;
    const bool red_won = Fight(Format("诸侯混战 · {0} 对 {1}", red.name, blue.name),
                               HeroFighter(red, BattleUnitId::R_F_3), HeroFighter(blue, BattleUnitId::B_F_3), battle);
    melee.scores[red.number] += red_won ? kWinPoints : 0;
    melee.scores[blue.number] += red_won ? 0 : kWinPoints;
    const MeleeBattleRow row{.BattleId = battle,
                             .BluePlayerName = blue.name,
                             .BlueWin = !red_won,
                             .RedPlayerName = red.name,
                             .RedWin = red_won};
    melee.records[red.number].push_back(row);
    melee.records[blue.number].push_back(row);
}

/// The player joins at its first look, and fights its six battles then.
Melee& MeleeFor(Player& player) {
    Melee& melee = TheMelee();
    std::vector<Player*> residents = Residents();
    if (residents.size() > kMeleeResidents) residents.resize(kMeleeResidents);
    if (!melee.residents_fought) {
        melee.residents_fought = true;
        // Each resident meets the three after it on a ring, and so the three before it: six battles each.
        for (size_t i = 0; i < residents.size(); ++i) {
            melee.scores.try_emplace(residents[i]->number, 0);
            for (size_t step = 1; step <= kMeleeRivals / 2 && step < residents.size(); ++step) {
                if (residents.size() % 2 == 0 && step == residents.size() / 2 && i >= step) continue;
                MeleeBattle(melee, *residents[i], *residents[(i + step) % residents.size()]);
            }
        }
    }
    if (melee.scores.try_emplace(player.number, 0).second) {
        for (size_t i = 0; i < residents.size() && i < kMeleeRivals; ++i) {
            if (residents[i] != &player) MeleeBattle(melee, player, *residents[i]);
        }
    }
    return melee;
}

void SendMelee(Player& player) {
    Melee& melee = MeleeFor(player);
    push::诸侯混战_面板信息 push{.Score = melee.scores[player.number], .Battles = melee.records[player.number]};
    std::vector<std::pair<int32_t, int32_t>> ranking(melee.scores.begin(), melee.scores.end());
    std::ranges::stable_sort(ranking, std::greater{}, &std::pair<int32_t, int32_t>::second);
    for (size_t i = 0; i < ranking.size(); ++i) {
        const auto rank = static_cast<int32_t>(i + 1);
        const Player* lord = FindPlayer(ranking[i].first);
        if (!lord) continue;
        push.Ranking.push_back({.PlayerName = lord->name, .Score = ranking[i].second, .Rank = rank});
        if (lord == &player) push.Rank = rank;
    }
    player.Push(push);
}

/// What each of the six slots holds: the generals that were set to fight when it was saved.
struct MeleeSlots {
    static constexpr auto kSavedAs = "melee_slots";
    std::map<uint8_t, std::vector<int16_t>> slots;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MeleeSlots, slots)
};

void SaveSlot(Player& player, const request::诸侯混战_保存配置& request) {
    Require(request.Slot >= 1 && request.Slot <= kSlots, "没有这个配置");
    std::vector<int16_t> slot;
    for (const General& general : GeneralsOf(player)) {
        if (general.active && general.type) slot.push_back(general.type->Id);
    }
    Require(!slot.empty(), "没有出战的武将，无法保存配置");
    player.State<MeleeSlots>().slots[request.Slot] = std::move(slot);
    Toast(player, Format("配置{0}已保存", request.Slot));
}

const Feature melee([] {
    OnRequest([](Player& player, const request::我是单挑王_查看我的武将& request) {
        Require(IsEnumMember(request.Stage), "没有这个阶段");
        SendDuel(player, request.Stage);
    });
    OnRequest<request::诸侯混战_面板信息>(SendMelee);
    OnRequest(SaveSlot);
});

}  // namespace
}  // namespace vesk::sandbox
