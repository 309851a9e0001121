#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "sandbox/core/player.h"
#include "sandbox/features/strength.h"

namespace vesk::sandbox {

/// The level of the character's plain equipment on each part, from 武器 to 靴子, and the divine weapon and artifact
/// worn there, by item id.
struct Worn {
    static constexpr auto kSavedAs = "worn";
    std::array<uint8_t, 5> levels{1, 2, 29, 30, 30};
    std::array<int16_t, 5> weapons{}, artifacts{};
    /// Not saved, as the bag's pieces keep theirs only for the run.
    WornGains weapon_gains{}, artifact_gains{};

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Worn, levels, weapons, artifacts)
};

/// What the character wears, for the reckoning of its strength.
Outfit OutfitOf(Player& player);
/// Pushes the worn equipment.
void SendWorn(Player& player);
/// Counts a refine of a divine weapon or artifact on the statistics page.
void NoteRefine(Player& player);

}  // namespace vesk::sandbox
