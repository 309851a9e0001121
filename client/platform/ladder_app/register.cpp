/*
 * Registers the ladder scene, its advert hookup and its screen. Registration only stores
 * callbacks; building the scene installs LadderAdverts as the current advert mode, so the
 * adapter's news flows through it to the managers.
 */
#include "client/platform/ladder_app/register.h"

#include "client/platform/adverts.h"
#include "client/platform/ladder_app/tt_ad_manager.h"
#include "client/platform/ladder_app/tt_game_manager.h"
#include "client/platform/ladder_app/tt_tap_manager.h"
#include "client/ui/framework/screens.h"
#include "engine/assets/assets.h"

namespace vesk {
namespace {

/// Passes the advert adapter's news to the mode's objects that are there.
struct LadderAdverts final : AdvertMode {
    // The Instance is looked up at each call, since news can come while its object is not there.
    void OnAdError(int32_t code) override {
        if (TTGameManager::Instance) TTGameManager::Instance->OnAdError(code);
    }
    void OnAdLoad() override {
        if (TTAdManager::Instance) TTAdManager::Instance->OnAdLoad();
    }
    void OnVideoComplete(const std::string& rid) override {
        if (TTGameManager::Instance) TTGameManager::Instance->OnVideoComplete(rid);
    }
};

}  // namespace

void RegisterLadderApp() {
    Assets::AddScene(kLadderScene, [](SceneObject& scene) { Screens::Build(Stage::Ladder, scene); });
    Screens::AddToScene(Stage::Ladder, [](SceneObject& scene) {
        // Done when the scene is built, not at registration: until then adverts run without this
        // mode hearing of them.
        AdvertMode::Current = std::make_shared<LadderAdverts>();
        scene.AddChild("TTTapManager").Add<TTTapManager>();
        scene.AddChild("TTAdManager").Add<TTAdManager>();
    });
    // TTGameManager is a screen, so it is registered here and not added as a child above.
    Screens::Add<TTGameManager>({.layout = "client/platform/ladder_app/LadderApp.qml",
                                 .view = {"zozur", "TTGameManager"},
                                 .layer = ViewLayer::Hud,
                                 .with = {Stage::Ladder},
                                 .starts_visible = true});
}

}  // namespace vesk
