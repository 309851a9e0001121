#pragma once

namespace vesk {

/// Adds the strategic map and its pop-ups.
void RegisterTerritory();

}  // namespace vesk
