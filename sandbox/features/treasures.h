#pragma once

#include <vector>

#include "sandbox/core/player.h"
#include "sandbox/features/strength.h"
#include "shared/model/object_id.h"
#include "shared/model/value_types.h"

namespace vesk::sandbox {

/// The gains of a divine weapon or artifact in the bag, as recast and tempered, or as it came.
std::vector<IntItem> OwnGainsOf(Player& player, const ObjectId& item);
/// Its refines: those last saved on it, or those that it came with.
std::vector<IntItem> RefinesOf(Player& player, const ObjectId& item);
/// Both, for a wearer to keep while it wears the piece.
PieceGains PieceGainsOf(Player& player, const ObjectId& item);
/// Puts a piece that was worn back into the bag with what it had made of its gains.
void GiveBack(Player& player, int16_t type, const std::optional<PieceGains>& gains);

}  // namespace vesk::sandbox
