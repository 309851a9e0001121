/*
 * Puts together the world stage from five functions, each of which adds its objects to the scene
 * that it is given. RegisterWorld passes them to Screens, along with the teleporter's template and
 * the movement stick. Within a function the order counts: the cover, the camera and the tap marker
 * are made before the managers whose handles point to them.
 */
#include "client/world/register.h"

#include "client/net/siege_connection.h"
#include "client/ui/framework/screens.h"
#include "client/world/avatars/mmo_item_binder.h"
#include "client/world/avatars/mmo_manager.h"
#include "client/world/avatars/mounted_widgets.h"
#include "client/world/hero/follow_camera.h"
#include "client/world/hero/hero_manager.h"
#include "client/world/hero/movement_stick.h"
#include "client/world/hero/player_input.h"
#include "client/world/map/arrival_cover.h"
#include "client/world/map/map_manager.h"
#include "client/world/map/teleporter.h"
#include "engine/assets/assets.h"
#include "engine/binding/object_list.h"

namespace vesk {
namespace {

constexpr Color kBeyondTheMap{0x24, 0x1D, 0x1A};
/// The hero stops a figure's width short of whom it walks up to.
constexpr float kTalkingDistance = 3;
/// An avatar's first frame costs about a millisecond, most of it in drawing its name, so a crowd that comes at once is
/// built over the frames that follow, this many a frame.
constexpr size_t kAvatarsBuiltAFrame = 12;

void AddSiegeConnection(SceneObject& scene) {
    scene.AddChild("Siege connection").Add<攻城战守护进程>();
}

void AddMaps(SceneObject& scene) {
    SceneObject& cover = scene.AddChild("Cover");
    cover.Add<TextLabel>("地图加载中…").FontSize = 1.4f;
    scene.AddChild("MapManager").Add<MapManager>().TmpMask = cover;
    scene.AddChild("Arrival cover").Add<ArrivalCover>();
}

void AddAvatars(SceneObject& scene) {
    SceneObject& avatars = scene.AddChild("Avatars");
    avatars.Layer = Layers::kMmoItem;
    // The inner Add runs first, so the manager and its list exist before the ObjectList beside it
    // is tied to that list. MmoItemBinder::Build is what it gets for building the items.
    avatars.Add<ObjectList>(avatars.Add<MmoManager>().MmoViewModelList, MmoItemBinder::Build, kAvatarsBuiltAFrame);
    avatars.AddChild("Name tags").Add<MmoNameViewModel>();
    avatars.AddChild("Floating texts").Add<MmoTextViewModel>();
    avatars.AddChild("Team flags").Add<TeamFlagViewModel>();
}

void AddHero(SceneObject& scene) {
    SceneObject& eye = scene.AddChild("Main Camera");
    Camera& camera = eye.Add<Camera>();
    camera.Background = kBeyondTheMap;
    // Clears the battle layer's bit alone, so this camera leaves battles out and keeps its other
    // layers.
    camera.CullingMask &= ~Layers::Mask(Layers::kBattle);

    HeroManager& hero = scene.AddChild("HeroManager").Add<HeroManager>();
    // The follower sits on the camera's object, not on the hero's, and the hero manager reaches it
    // through this handle.
    hero.CameraController = eye.Add<FollowCamera>();
    hero.triggerDistance = kTalkingDistance;
}

void AddInput(SceneObject& scene) {
    SceneObject& marker = scene.AddChild("Tap marker");
    marker.Layer = Layers::kMmoItem;
    // Fully transparent at first, and one step below the shadows in the drawing order.
    marker.Add<Sprite>("art/scenery/tap_marker.svg", Sprite::kMiddle, DrawOrder::kShadow - 1).Alpha = 0;
    scene.AddChild("PlayerInputController").Add<PlayerInputController>().MouseFocus = marker;
}

}  // namespace

void RegisterWorld() {
    Assets::AddTemplate(MapManager::kTeleporterKey, MmoTeleporter::Build);
    // The list deduces one type for all its entries, so a further function must also take a
    // SceneObject& and return nothing.
    for (const auto add : {AddSiegeConnection, AddMaps, AddAvatars, AddHero, AddInput}) {
        Screens::AddToScene(Stage::World, add);
    }
    Screens::Add<MovementStick>({.layout = "client/world/hero/MovementStick.qml",
                                 .layer = ViewLayer::Backdrop,
                                 .with = {Stage::World},
                                 .starts_visible = true});
}

}  // namespace vesk
