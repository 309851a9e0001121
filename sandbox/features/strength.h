#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/meta/rows/treasures.h"
#include "shared/model/value_types.h"

// What a fighter's level, training and worn pieces make of it: one reckoning for the character and every general, so
// that whatever changes a piece shows in the attributes, the gains and the power that the screens read.

namespace vesk::sandbox {

/// A divine weapon's or artifact's own gains and refines, as the piece has them once recast, tempered or refined.
struct PieceGains {
    std::vector<IntItem> own, refines;
};
/// One for each part: what its worn piece has made of its gains, or none for those that it came with.
using WornGains = std::array<std::optional<PieceGains>, 5>;

/// What one fighter wears on its five parts, from 武器 to 靴子: the level of the plain piece, and the divine weapon and
/// artifact by item id (0 for none).
struct Outfit {
    std::array<uint8_t, 5> levels{};
    std::array<int16_t, 5> weapons{}, artifacts{};
    WornGains weapon_gains{}, artifact_gains{};
    /// A general's plain pieces give what the table gives a general, the character's what it gives the character.
    bool general = false;
    /// The wearer's level: a plain piece above it, and a divine weapon or artifact that needs more, count for nothing.
    int32_t level = INT32_MAX;
};

/// What a fighter amounts to.
struct Strength {
    CreatureAttribute attributes;
    /// One entry a gain, summed, in the order in which they first come.
    std::vector<IntItem> gains;
    int32_t power = 0;
};

/// A divine weapon's or artifact's own gains: the first of its ranges at the top, the others at the bottom.
std::vector<IntItem> OwnGains(const Treasure& treasure);
/// The refines that a divine weapon or artifact comes with until it is refined: one for each level above the first.
std::vector<IntItem> StartingRefines(const Treasure& treasure);
/// A plain piece's refines: from the refining level on, the first two of its part's refine row.
std::vector<IntItem> PlainRefines(EquipmentPartTypeCode part, int32_t level);
inline constexpr int32_t kPlainRefineLevel = 30;

/// "伤害+50 暴击率+3%", as the item dialogs show gains.
std::string GainsText(const std::vector<IntItem>& gains);

/// `base` is what level and training give, `own` the gains that come with them (shown, already counted in `base`).
/// The outfit's flat gains are added to the attributes, then its percentages (in hundredths of a percent) raise them;
/// every rate counts towards the power. Health and mana start full.
Strength Reckon(const CreatureAttribute& base, const std::vector<IntItem>& own, const Outfit& outfit);

}  // namespace vesk::sandbox
