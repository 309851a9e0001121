/*
 * Opens and closes the palace challenge dialog and, on submit, sends the player id and the gold to
 * the server.
 */
#include "client/screens/territory/imperial_palace.h"

namespace vesk {

void 视图_皇宫挑战输入框::Show() {
    if (Instance && Instance->View) Instance->View->Show(/*instant=*/true);
}

void 视图_皇宫挑战输入框::OnStart() {
    CloseCommand = [this] { OnClickClose(); };
    SubmitCommand = [this] { OnClickSubmit(); };
}

void 视图_皇宫挑战输入框::OnClickClose() {
    if (View) View->Hide(/*instant=*/true);
}

void 视图_皇宫挑战输入框::OnClickSubmit() {
    // A negative value sends nothing and leaves the dialog open; zero passes.
    if (PlayerId < 0 || GoldAmount < 0) return;
    NetworkFactory::Send(request::发起皇宫挑战{.PlayerId = PlayerId, .GoldAmount = GoldAmount});
    if (View) View->Hide(/*instant=*/true);
}

}  // namespace vesk
