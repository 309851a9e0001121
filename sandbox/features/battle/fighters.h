#pragma once

#include <map>

#include "sandbox/feature.h"
#include "shared/meta/rows/battles.h"
#include "shared/model/battle_unit_id.h"
#include "shared/protocol/messages/battle.h"

// Those who stand on a battlefield, and where they come from.

namespace vesk::sandbox {

using Move = MetaRow<BattleInstructionObject>;

struct Fighter {
    BattleUnitId seat;
    std::string name;
    std::string title = {};
    int32_t model_id = 0;
    CreatureAttribute stats = {};
    uint8_t star = 0;
    uint8_t stage = 0;
    BottomEffectType base = {};
    /// Its plain attack is thrown or cast from its seat.
    bool ranged = false;
    /// What it takes turns at when nobody commands it.
    std::vector<Move> moves = {};
    /// With the rounds that each has left.
    std::map<BattleBuffType, uint8_t> buffs = {};

    bool Stands() const { return stats.Hp > 0; }
    BuffSet Buffs() const;
    BattleClientUnitSnapshot Snapshot() const;
};

struct General {
    ObjectId id;
    MetaRow<AnimalObject> type;
    int32_t level = 1;
    uint8_t star = 3;
    std::string name = type ? type->AnimalName : std::string();
    /// That of its skin, if it wears one.
    MetaRow<ModelObject> model = type ? type->PrefabModel : nullptr;
    CreatureAttribute stats = {};
    /// Set to fight: it takes the field when the battle starts.
    bool active = false;
};

/// The generals who go to battle with the player: the one set to fight first, if there is one. The others can be
/// summoned.
std::vector<General> GeneralsOf(Player& player);

Fighter HeroFighter(Player& player, BattleUnitId seat);
Fighter GeneralFighter(const General& general, BattleUnitId seat);
std::vector<Fighter> LineUpFighters(const BattleUnitSetObject& line_up, BattleCamp camp);

const BattleUnitSetObject& LineUpNamed(const std::string& name);

}  // namespace vesk::sandbox
