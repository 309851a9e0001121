#pragma once

#include "engine/scene/listeners.h"
#include "engine/views/view.h"

namespace vesk {

struct BattleEndMessage;

/// The countdown of the older input panel. Its view shows while it runs.
class BattleTimer final : public Singleton<BattleTimer> {
public:
    Property<std::string> Text{this, "Text"};
    Handle<UiView> View;

    void StartTimer(int32_t seconds);
    void StopTimer();

private:
    Routine CountDown();

    int32_t second = 0;
    MessageHandler<BattleEndMessage> battle_end_{this, &BattleTimer::StopTimer};
};

/// Counts down while it is enabled, and then switches its object off. It is never wound up again.
class FightTimer final : public Component {
public:
    Property<std::string> TimerText{this, "TimerText"};
    int32_t timer = 30;

private:
    void OnEnabled() override;
    Routine CountDown();
};

}  // namespace vesk
