// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#include "client/world/hud/older/hero_panels.h"

#include "client/world/hero/hero_manager.h"

namespace vesk {

void PathFindingViewModel::Hide() {
    if (view_) view_->Hide();
}

}  // namespace vesk
