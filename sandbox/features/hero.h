#pragma once

#include "sandbox/feature.h"
#include "sandbox/features/strength.h"
#include "shared/protocol/messages/hud.h"

// The hero's level, health and mana.

namespace vesk::sandbox {

/// After a change, call `SendVitals`.
struct Vitals {
    static constexpr auto kSavedAs = "vitals";
    int64_t experience = 0;
    /// How far health and mana are below their maxima.
    int32_t wounds = 0;
    int32_t mana_spent = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Vitals, experience, wounds, mana_spent)
};

/// The country whose badge the hero wears.
CountryTypeCode CountryOf(const Player& player);
/// What level and worn pieces make of the hero, health and mana full.
Strength StrengthOf(Player& player);
/// The same, with the hero's wounds and spent mana.
CreatureAttribute AttributesOf(Player& player);
/// Lets equipment and the like add to the maxima and the combat values that the level gives.
inline Hook<Player&, CreatureAttribute&> OnCountAttributes;

void SendVitals(Player& player);
/// The whole record, for the HUD and the character screens.
void SendCharacter(Player& player);
/// Lets a feature fill in its own fields of that record.
inline Hook<Player&, push::角色_详情&> OnDescribeCharacter;
inline Hook<Player&> OnLevelUp;

}  // namespace vesk::sandbox
