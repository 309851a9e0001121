#pragma once

#include "sandbox/core/player.h"

// The standings that the leaderboards rank and that no other feature keeps yet. A feature that changes one (the
// league, the sky tower) writes it here.

namespace vesk::sandbox {

struct Standing {
    static constexpr auto kSavedAs = "standing";
    bool seeded = false;
    int32_t league_score = 0;
    uint8_t tower_floor = 0;
    /// A resident's official position; a player's is the one that its position screen shows (`OfficialPositionOf`).
    uint8_t vip = 1;
    uint8_t castle = 0;
    int32_t kills = 0;
    int64_t soldiers = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Standing, seeded, league_score, tower_floor, vip, castle, kills,
                                                soldiers)
};

/// A resident's standing is made up the first time it is asked for; a player's starts at nothing.
Standing& StandingOf(Player& player);

}  // namespace vesk::sandbox
