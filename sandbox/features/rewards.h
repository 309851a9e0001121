#pragma once

#include <cstdint>

#include "sandbox/core/player.h"

namespace vesk::sandbox {

/// The character's official position, a row of the VIP table, as its position screen shows it.
uint8_t OfficialPositionOf(Player& player);

}  // namespace vesk::sandbox
