#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// A view between a command's button and its sending. Closing it drops the command and brings the buttons back.
class CommandStep : public ScreenBase {
private:
    void OnStart() override;
};

/// Asks for the pending command's target, and has the field mark those who can be it.
class TargetPrompt final : public CommandStep {
public:
    Property<bool> AimsAtFriends{this, "AimsAtFriends"};

private:
    void OnShowStart() override;
    void OnHideStart() override;
};

}  // namespace vesk
