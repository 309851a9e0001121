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

/// How far the general who fought last came out of its battle below its maxima. It fights its next battle so, and is
/// healed with the hero. After a change, call `SendGeneralVitals`.
struct GeneralVitals {
    static constexpr auto kSavedAs = "general_vitals";
    std::string general;  ///< its id; empty for none
    int32_t wounds = 0;
    int32_t mana_spent = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GeneralVitals, general, wounds, mana_spent)
};
/// Takes the general's wounds off attributes at their maxima, if it is the one who was wounded.
void Wound(Player& player, const ObjectId& general, CreatureAttribute& attributes);
/// The general's bars, to the HUD.
void SendGeneralVitals(Player& player, const CreatureAttribute& attributes);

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
/// The general of `GeneralVitals` is whole again.
inline Hook<Player&> OnGeneralHealed;

}  // namespace vesk::sandbox
