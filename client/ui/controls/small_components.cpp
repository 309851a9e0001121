/*
 * Small pieces of screen behaviour: showing children or one of two variants, opening help by
 * message, and setting the frame rate.
 */
#include "client/ui/controls/small_components.h"

#include "client/net/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/messages.h"

namespace vesk {

void ResetAndActiveChild::OnFirstActivated() {
    for (SceneObject* child : Object().Children()) child->SetActive(true);
}

void 新版界面控制器::OnEnabled() {
    // Without a game manager there are no settings to ask, so both variants stay as they are.
    if (!GameManager::Instance) return;
    const bool is_new = GameManager::Instance->LocalSettings.IsNewVersion();
    if (新版UI) 新版UI->Active = is_new;
    // The opposite of the line above, so that one variant shows at a time.
    if (旧版UI) 旧版UI->Active = !is_new;
}

帮助中心::帮助中心(Button& button, int32_t id) {
    button.Clicked.Listen(this, [id] {
        LogDebug("----- {0}", id);
        Messages::Send(ShowHelpMessage{id});
    });
}

SystemSettingViewModel::SystemSettingViewModel() {
    SetFrameRate = [](int32_t rate) { Clock::SetFrameRate(rate); };
}

}  // namespace vesk
