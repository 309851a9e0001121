/*
 * Puts a confirmation between a button's click and the start of the account binding.
 */
#include "client/startup/system/tap_binder.h"

#include "client/services/platform_account.h"
#include "client/ui/dialogs/confirm.h"

namespace vesk {

TapBinder::TapBinder(Button& button, bool 强制绑定) {
    // Both lambdas copy `强制绑定`, since the constructor's parameter is gone by the time the player
    // clicks or confirms.
    button.Clicked.Listen(this, [=] {
        视图_确认框::Instance->OpenConfirm("绑定TapTap",
                                           "该操作会将目标TapTap账号和当前的游戏账号绑定到一起。\n"
                                           "如果目标TapTap账号已经绑定了其他游戏账号，则会自动解绑之前的绑定关系。\n"
                                           "如果当前游戏账号已经绑定了TapTap账号，则会覆盖。\n"
                                           "确认要操作吗？",
                                           [=] { PlatformAccount::Get().StartBindAsync(强制绑定); });
    });
}

}  // namespace vesk
