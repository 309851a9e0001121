#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// Gives the general selected on the generals screen a new name. The server checks it; the next detail shows it.
class 视图_武将_改名 final : public BaseViewModel<视图_武将_改名> {
public:
    /// The name field, which the player edits.
    Property<std::string> PlayerName{this, "PlayerName"};
    /// The longest name that the field takes.
    Property<int32_t> MaxNameLength{this, "MaxNameLength", 12};
    Command CloseCommand{this, "CloseCommand"}, SubmitCommand{this, "SubmitCommand"};

    static void Show();

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnClickSubmit();
    void OnClickClose();
};

}  // namespace vesk
