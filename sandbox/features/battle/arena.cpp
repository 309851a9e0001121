// The battles that NPCs offer: to fight, to watch, and to see again.

#include "sandbox/features/battle/live.h"

namespace vesk::sandbox {
namespace {

constexpr auto kDrillmaster = "秦教头";
constexpr int32_t kChampionLevel = 40;

struct Offer {
    const char* npc;
    const char* entry;
    const char* line_up;
};

// The menu entries hold references into this table, so it needs static storage.
constexpr Offer kOffers[] = {
    {kDrillmaster, "与禁军切磋", "禁军操演"}, {"演武木人", "试一试招", "木人试招"},
    {"演武木人", "闯木人阵", "木人阵"},       {"拦路山贼", "教训山贼", "拦路山贼"},
    {"黄巾哨兵", "硬闯哨卡", "黄巾哨卡"},     {"黄巾渠帅", "攻打大营", "黄巾大营"},
    {"黄巾渠帅", "挑战张角", "大贤良师"},     {"吕布", "挑战吕布", "虎牢战神"},
};

void Accept(Player& player, const Offer& offer) {
    Challenge challenge = ChallengeOf(LineUpNamed(offer.line_up));
    challenge.repeatable = true;
    StartBattle(player, std::move(challenge));
}

// The line-up takes the blue camp, and the generals take the seats given as keys. They come
// without stats of their own, so GeneralFighter derives them from the level: at 40, the initial
// values are multiplied by (16 + 40) / 16 = 3.5.
Recording Exhibition(std::string description, const std::map<BattleUnitId, const char*>& generals,
                     const std::string& line_up) {
    Field field{LineUpFighters(LineUpNamed(line_up), BattleCamp::蓝方)};
    for (const auto& [seat, name] : generals) {
        field.fighters.push_back(GeneralFighter({{}, MetaTable<AnimalObject>::ByName(name), kChampionLevel, 5}, seat));
    }
    return FightOut(std::move(description), std::move(field));
}

void WatchChampions(Player& player) {
    using Seat = BattleUnitId;
    Watch(player,
          Exhibition("三英战吕布", {{Seat::R_F_2, "关羽"}, {Seat::R_F_4, "张飞"}, {Seat::R_B_3, "刘备"}}, "虎牢战神"));
}

void ReplayFamousBattle(Player& player) {
    using Seat = BattleUnitId;
    Replay(player,
           Exhibition("大破黄巾", {{Seat::R_F_2, "曹操"}, {Seat::R_F_4, "典韦"}, {Seat::R_B_3, "郭嘉"}}, "黄巾大营"));
}

const Feature arena([] {
    for (const Offer& offer : kOffers) {
        // The reference is to the table's element, not to the loop variable's own storage, so it
        // still holds when the entry is chosen long after the loop.
        AddNpcMenuEntry(offer.npc, offer.entry, [&offer](Player& player) { Accept(player, offer); });
    }
    AddNpcMenuEntry(kDrillmaster, "观战：三英战吕布", WatchChampions);
    AddNpcMenuEntry(kDrillmaster, "录像：大破黄巾", ReplayFamousBattle);
    OnNpcMenu([](Player& player, const Speaker& npc, std::vector<MenuEntry>& entries) {
        // This is decided whenever the menu is put together, since a player may have no battle to
        // show yet.
        if (npc.name != kDrillmaster || !LastBattleOf(player)) return;
        // The battle is looked up again when the entry is chosen, so nothing of it is kept in the
        // menu.
        entries.push_back({"录像：我的上一战", [&player] { Replay(player, *LastBattleOf(player)); }});
    });

    // Takes any line-up by name, and unlike Accept leaves `repeatable` as ChallengeOf set it.
    OnCommand("fight", [](Player& player, const std::string& line_up) {
        StartBattle(player, ChallengeOf(LineUpNamed(line_up)));
    });
    OnCommand("watch", WatchChampions);
    OnCommand("replay", ReplayFamousBattle);
});

}  // namespace
}  // namespace vesk::sandbox
