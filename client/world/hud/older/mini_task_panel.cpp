// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#include "client/world/hud/older/mini_task_panel.h"

#include "client/ui/framework/battle_state.h"

namespace vesk {

void TaskBarViewModel::OnFirstActivated() {
    view_ = Views::Find("mini task panel");
    if (view_) {
        view_->ShowFinished.Listen(this, [this] { SetShown(true); });
        view_->HideFinished.Listen(this, [this] { SetShown(false); });
    }
    Messages::Listen<BattleStartMessage>(this, [this](const auto&) { Canvas.Active = false; });
    Messages::Listen<BattleEndMessage>(this, [this](const auto&) { Canvas.Active = true; });
    BindingHelper::AddSource(ClassName(), *this);
}

void TaskBarViewModel::SetShown(bool shown) {
    ButtonName = shown ? "隐\n藏" : "显\n示";
    is_shown_ = shown;
}

void TaskBarViewModel::Toggle() {
    if (view_) is_shown_ ? view_->Hide() : view_->Show();
}

}  // namespace vesk
