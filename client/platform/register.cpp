#include "client/platform/register.h"

#include "client/platform/adverts.h"
#include "client/platform/bridges.h"
#include "client/platform/community_corner.h"
#include "client/platform/login_controller.h"
#include "client/platform/stand_ins/adverts.h"
#include "client/platform/stand_ins/bridges.h"
#include "client/platform/stand_ins/game_platform.h"
#include "client/platform/stand_ins/ladder_cloud.h"
#include "client/platform/taptap_manager.h"
#include "client/ui/framework/screens.h"

namespace vesk {
namespace {

// Makes one object of each listed type, from left to right, and stores it in that type's Current,
// replacing what was there.
template <class... StandIns>
void Use() {
    ((StandIns::Current = std::make_shared<StandIns>()), ...);
}

void UseStandIns() {
    Use<SignInStandIn, AntiAddictionStandIn, AnalyticsStandIn, CommunityFeedStandIn, AppStoreStandIn>();
    Use<WechatLoginStandIn, WechatShareStandIn, QQGroupStandIn, InstallerStandIn, SpeechStandIn>();
    Use<PaymentStandIn, AdvertStandIn, SocialShareStandIn, AndroidBridgeStandIn, InAppBrowserStandIn>();
    Use<LadderCloudStandIn>();
}

}  // namespace

// The settings are read inside the lambdas, so GameManager need not exist when this is called, but
// must by the time a scene runs them.
void RegisterPlatform() {
    Screens::AddToScene(Stage::Launch, [](SceneObject& scene) {
        if (GameManager::Instance->LocalSettings.UseStandIns) UseStandIns();
        scene.AddChild("TaptapManager").Add<TaptapManager>();
        // The objects that the app's activities call back, for the whole run.
        SceneObject& receivers = scene.AddChild("AndroidReceivers");
        receivers.Add<WechatListener>();
        receivers.Add<AndroidController>();
        receivers.Add<PayController>();
    });
    Screens::Add<视图_社区动态>({.layout = "client/platform/CommunityCorner.qml", .node = nodes::社区动态});
    // The ladder mini-app may be the first scene of a run.
    Screens::AddToScene(Stage::Ladder, [](SceneObject&) {
        if (GameManager::Instance->LocalSettings.UseStandIns && !*LadderCloud::Current) UseStandIns();
    });
    Screens::AddToScene(Stage::World, [](SceneObject& scene) { scene.AddChild("PangleManager").Add<PangleManager>(); });
    // Registered whatever the settings say; it is AdvertStandIn::Show that opens it.
    Screens::Add<视图_广告演示>({.layout = "client/platform/stand_ins/AdvertPage.qml", .layer = ViewLayer::Dialog});
    Screens::AddToScene(Stage::SignIn,
                        [](SceneObject& scene) { scene.AddChild("LoginController").Add<LoginController>(); });
}

}  // namespace vesk
