// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#include "client/world/hud/older/worker_bar.h"

#include "client/ui/framework/battle_state.h"
#include "shared/protocol/messages/hud.h"

namespace vesk {
namespace {

constexpr uint8_t kWorkSeconds = 3;

}  // namespace

void WorkerViewModel::OnFirstActivated() {
    view_ = Views::Find("worker progress bar");
    if (view_) hidden_.Watch(view_->HideFinished);
    BindingHelper::AddSource(ClassName(), *this);
}

void WorkerViewModel::OnWorkerStart(const WorkerStartMessage& work) {
    StopAllRoutines();  // two countdowns would run it down twice as fast
    is_active_ = true;
    if (view_) view_->Show();
    Seconds = kWorkSeconds;
    WorkerName = work.Name;
    StartRoutine(CountDown());
}

Routine WorkerViewModel::CountDown() {
    for (; Seconds > 0; Seconds -= 1) {
        LogDebug("count down");
        co_await vesk::Seconds(1);
    }
    LogDebug("on stop");
    Finish();
}

void WorkerViewModel::Finish() {
    if (!is_active_) return;
    NetworkFactory::Send(request::WorkerEndOperation{});
    LogDebug("worker end");
    Stop();
}

void WorkerViewModel::Stop() {
    StopAllRoutines();
    is_active_ = false;
    if (view_) view_->Hide();
}

}  // namespace vesk
