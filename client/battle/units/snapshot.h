/*
 * A message record of one unit's identity, model, points, buffs and effects, in which each field
 * is bound to a numeric code.
 */
#pragma once

#include <map>

#include "shared/codes/battle_codes.h"
#include "shared/model/value_types.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {

/// The server's description of one unit. The codes are those of `BattleParameterCode`.
struct BattleClientUnitSnapshot {
    VESK_RECORD(BattleClientUnitSnapshot);
    VESK_FIELD(1, BattleUnitId, Id);
    VESK_FIELD(2, std::string, Name);
    // The code identifies the field, not its place in the list, so lines may be reordered but
    // numbers must stay unique.
    VESK_FIELD(23, std::string, Title);
    VESK_FIELD(3, int32_t, ModelTypeId);
    VESK_FIELD(4, int32_t, Hp);
    VESK_FIELD(5, int32_t, HpMax);
    VESK_FIELD(6, int32_t, Mp);
    VESK_FIELD(7, int32_t, MpMax);
    VESK_FIELD(15, BuffSet, Buffs);
    VESK_FIELD(8, std::string, Message);
    VESK_FIELD(16, uint8_t, Star);
    VESK_FIELD(21, uint8_t, Stage);
    // The qualifier is needed because the member has the same name as its type.
    VESK_FIELD(20, vesk::BottomEffectType, BottomEffectType);
    VESK_FIELD(22, vesk::WeaponEffectType, WeaponEffectType);
};

}  // namespace vesk
