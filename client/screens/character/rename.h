#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// Gives the character a new name. The server judges it; the dialog waits for nothing.
class 视图_角色_改名 final : public BaseViewModel<视图_角色_改名> {
public:
    Property<std::string> PlayerName{this, "PlayerName"};
    /// The longest name that the field takes.
    Property<int32_t> MaxNameLength{this, "MaxNameLength", 12};
    Command CloseCommand{this, "CloseCommand", [this] { View->Hide(/*instant=*/true); }};
    Command SubmitCommand{this, "SubmitCommand", &视图_角色_改名::OnClickSubmit};

    static void Show();

private:
    void OnShowStart() override;
    void OnClickSubmit();
};

}  // namespace vesk
