#include "client/world/hud/older/hero_panels.h"

#include "client/world/hero/hero_manager.h"

namespace vesk {

void PathFindingViewModel::Hide() {
    if (view_) view_->Hide();
}

}  // namespace vesk
