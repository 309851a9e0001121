#include "client/world/hud/older/hero_panels.h"

#include "client/world/hero/hero_manager.h"

namespace vesk {

void PathFindingViewModel::OnEnabled() {
    const auto hide = [this](const auto&) {
        if (view_) view_->Hide();
    };
    Messages::Listen<HeroPathReachedEvent>(this, hide);
    Messages::Listen<BattleStartMessage>(this, hide);
}

void PathFindingViewModel::OnDisabled() {
    Messages::Forget<HeroPathReachedEvent>(this);
    Messages::Forget<BattleStartMessage>(this);
}

}  // namespace vesk
