#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/statics.h"

namespace vesk {

/// The leaderboard's two entries, for screens of any folder: the leaderboard's folder lies beside theirs, so it
/// puts them here when it registers. Until it does, a call does nothing.
struct LeaderboardEntries {
    /// Opens a board (a number of the leaderboard's `RankTypeCode`).
    static inline Static<std::function<void(uint8_t board)>> Show;
    /// Opens the national board of a general type.
    static inline Static<std::function<void(int32_t id)>> ShowHeroRank;

    /// The board of the factions' war scores.
    static constexpr uint8_t kFactionScores = 4;

    static void OpenBoard(uint8_t board) {
        if (*Show) (*Show)(board);
    }
    static void OpenHeroRank(int32_t id) {
        if (*ShowHeroRank) (*ShowHeroRank)(id);
    }
};

}  // namespace vesk
