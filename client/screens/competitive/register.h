#pragma once

namespace vesk {

/// Adds the leaderboards and the competitive modes.
void RegisterCompetitive();

}  // namespace vesk
