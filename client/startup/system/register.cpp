/*
 * Ties each system view model to its layout file and, where given, to a layer, a navigation node
 * and the stages it goes with, then adds the announcement model to the sign-in scene. It has to
 * run before other code looks these screens up.
 */
#include "client/startup/system/register.h"

#include "client/startup/system/announcement.h"
#include "client/startup/system/app_update.h"
#include "client/startup/system/community.h"
#include "client/startup/system/help.h"
#include "client/startup/system/network_error.h"
#include "client/startup/system/settings.h"
#include "client/startup/system/share.h"
#include "client/startup/system/stronger.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterSystemScreens() {
    const std::vector world{Stage::World};

    // Has a layer but no node, because navigation doesn't open it: the view model shows and hides
    // itself as the connection goes and comes.
    Screens::Add<视图_网络异常>(
        {.layout = "client/startup/system/NetworkError.qml", .layer = ViewLayer::Alert, .with = world});
    Screens::Add<视图_系统设置>(
        {.layout = "client/startup/system/SystemSettings.qml", .node = nodes::系统设置, .with = world});
    Screens::Add<视图_帮助中心>(
        {.layout = "client/startup/system/HelpCentre.qml", .node = nodes::帮助中心, .with = world});
    Screens::Add<视图_分享界面>({.layout = "client/startup/system/Share.qml", .node = nodes::分享界面, .with = world});
    // Listed for both stages, while the entries that use `world` name just the one.
    Screens::Add<视图_客户端更新>({.layout = "client/startup/system/ClientUpdate.qml",
                                   .node = nodes::客户端更新,
                                   .with = {Stage::SignIn, Stage::World}});
    Screens::Add<视图_升级正式版>(
        {.layout = "client/startup/system/ReleaseUpgrade.qml", .node = {"其他", "升级正式版"}});
    Screens::Add<视图_公告>({.layout = "client/startup/system/Announcement.qml", .node = {"Level1", "公告"}});
    Screens::Add<视图_TapTap活动>({.layout = "client/startup/system/Community.qml", .node = nodes::TapTap活动});
    Screens::Add<视图_我要变强>({.layout = "client/startup/system/Stronger.qml", .node = nodes::我要变强});

    // The model is a component on a child object of the sign-in scene, apart from the 视图_公告 screen
    // added above.
    Screens::AddToScene(Stage::SignIn, [](SceneObject& scene) {
        scene.AddChild("AnnouncementViewModel").Add<AnnouncementViewModel>();
    });
}

}  // namespace vesk
