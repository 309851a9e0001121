#pragma once

#include "sandbox/core/player.h"
#include "shared/codes/activity_codes.h"

namespace vesk::sandbox {

/// Lights or clears a red dot. A lit one is sent again whenever the world is loaded.
void SetBadge(Player& player, RedTypeCode badge, bool lit);

}  // namespace vesk::sandbox
