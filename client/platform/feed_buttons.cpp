/*
 * Turns button clicks into requests that carry the platform account's Unionid, or into a direct
 * opening of a scene.
 */
#include "client/platform/feed_buttons.h"

#include "client/net/network_factory.h"
#include "client/platform/taptap_manager.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

TapReviewButton::TapReviewButton(Button& button) {
    // Unionid is read at each click, so a sign-in after the button was made still counts.
    button.Clicked.Listen(
        this, [] { NetworkFactory::Send(request::活动_Tap_游戏打分{.Unionid = PlatformAccount::Get().Unionid()}); });
}

TapSceneLoader::TapSceneLoader(Button& button, std::string SceneId) {
    button.Clicked.Listen(this, [SceneId = std::move(SceneId)] {
        if (!SceneId.empty()) return TaptapManager::LoadTapSceneById(SceneId);
        NetworkFactory::Send(request::活动_Tap_打开动态{.Unionid = PlatformAccount::Get().Unionid()});
    });
}

}  // namespace vesk
