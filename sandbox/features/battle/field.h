#pragma once

#include "sandbox/features/battle/fighters.h"

// A battle's arithmetic. Nothing in it is random, so the same orders always give the same battle.

namespace vesk::sandbox {

/// What a medicine gives back.
struct Remedy {
    int16_t item_id = 0;
    std::string name;
    int32_t health = 0;
    int32_t mana = 0;
    bool revives = false;
};

/// What a fighter is told to do in a round.
struct Order {
    BattleInstructionType type = BattleInstructionType::普攻;
    /// If it can't be the target any more, another is found.
    BattleUnitId target = {};
    Move skill = {};
    Remedy remedy = {};
    std::optional<Fighter> summoned = {};
    /// Whom a recall sends off.
    BattleUnitId recalled = {};
    /// Runs when the order is carried out, which it isn't if its fighter falls first.
    Action carried_out = {};
};
using Orders = std::map<BattleUnitId, Order>;

struct Field {
    std::vector<Fighter> fighters;
    /// Those played so far.
    int16_t rounds = 0;
    std::optional<BattleCamp> fled = {};

    Fighter* At(BattleUnitId seat);
    List Snapshots() const;
    /// None while the battle goes on.
    std::optional<BattleCamp> Winner() const;

    /// The records of a pause in which the client's models arrive, and the enemy's leader has a word.
    List Opening(const std::string& challenge) const;
    /// Gives the round's records. Whoever has no order chooses for itself.
    List PlayRound(const Orders& orders = {});
};

}  // namespace vesk::sandbox
