// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"
#include "engine/core/messages.h"

namespace vesk {

struct WorkerStartMessage {
    std::string Name;

    static void Trigger(std::string name) { Messages::Send(WorkerStartMessage{std::move(name)}); }
};

/// The older progress bar: it counts three seconds down and tells the server. No scene holds it at present.
class WorkerViewModel final : public Component {
public:
    Property<std::string> WorkerName{this, "WorkerName", "进行中"};
    Property<uint8_t> Seconds{this, "Seconds"};

private:
    void OnFirstActivated() override;
    void OnWorkerStart(const WorkerStartMessage& work);

    Routine CountDown();
    void Finish();
    void Stop();

    Handle<UiView> view_;
    bool is_active_ = false;

    MessageHandler<WorkerStartMessage> start_{this, &WorkerViewModel::OnWorkerStart};
    MessageHandler<BattleStartMessage> battle_start_{this, &WorkerViewModel::Stop};
    SignalHandler<> hidden_{this, &WorkerViewModel::Finish};
};

}  // namespace vesk
