#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/imperial_war.h"

namespace vesk {

/// Challenges a player's palace: the player's id and the gold that backs the challenge go to the server in one
/// request. The server alone opens it.
class 视图_皇宫挑战输入框 final : public BaseViewModel<视图_皇宫挑战输入框> {
public:
    /// What the fields hold; kept from one opening to the next.
    Property<int32_t> PlayerId{this, "PlayerId"};
    Property<int32_t> GoldAmount{this, "GoldAmount"};
    Command CloseCommand{this, "CloseCommand"};
    Command SubmitCommand{this, "SubmitCommand"};

    /// Shows the dialog at once, without its animation.
    static void Show();

private:
    void OnStart() override;
    void OnClickClose();
    void OnClickSubmit();
};

}  // namespace vesk
