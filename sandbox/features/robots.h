#pragma once

#include <cstdint>

// The game masters' robots, for the counts of players.

namespace vesk::sandbox {

/// The robots that stand in the world; the others count as offline players.
int32_t RobotsOnline();

}  // namespace vesk::sandbox
