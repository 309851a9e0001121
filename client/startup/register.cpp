/*
 * Tells the engine which scenes exist and what each is built from, up to the entry into the world.
 * Scene names are mapped to stages, and scripts, services and screens are attached to a stage, so
 * two scenes with the same stage get the same content. RegisterStartup adds the scenes first and
 * then the screens, most of which also carry a node of the sign-in graph, by which they can be
 * opened.
 */
#include "client/startup/register.h"

#include "client/data/csv_manager.h"
#include "client/data/db_manager.h"
#include "client/startup/account/login.h"
#include "client/startup/account/registration.h"
#include "client/startup/account/set_password.h"
#include "client/startup/characters/character_creation.h"
#include "client/startup/characters/character_select.h"
#include "client/startup/home/home.h"
#include "client/startup/home/server_list.h"
#include "client/startup/home/version.h"
#include "client/startup/scenes/loading_screens.h"
#include "client/startup/scenes/scene_scripts.h"
#include "client/startup/scenes/update_screen.h"
#include "client/startup/scenes/world_script.h"
#include "client/startup/sign_in_graph.h"
#include "client/ui/framework/screens.h"
#include "engine/assets/assets.h"

namespace vesk {
namespace {

/// The painting and the game's name, behind every screen of the first two scenes.
class TitleScenery final : public Component {};

template <class T>
void AddPart(SceneObject& scene) {
    // The child is named after its type, which keeps the parts of a scene apart.
    scene.AddChild(TypeName(typeid(T))).Add<T>();
}

/// It comes with the scene itself, since it shows how the world's other screens are made.
void AddWorldLoadingScreen(SceneObject& scene) {
    scene.AddChild("LevelLoadingScreen", [](SceneObject& object) {
        const ViewOptions options{
            .layout = "client/startup/scenes/WorldLoading.qml", .layer = ViewLayer::Loading, .starts_visible = true};
        // The view and its view model sit on the same object, and the link between them is set by
        // hand here, as this screen doesn't go through Screens::Add.
        UiView& view = object.Add<UiView>(ViewId{"Level3", "LevelLoadingScreen"}, options);
        view.ViewModel = object.Add<LevelLoadingScreen>();
    });
}

void AddScenes() {
    using enum Stage;
    // Only the first entry spells out std::pair; it fixes the element type for the braced entries
    // after it. Level1 and PortraitLevel1 share the SignIn stage and so the same screens and
    // script.
    for (const auto& [name, stage] : {std::pair{kLaunchScene, Launch},
                                      {"Level1", SignIn},
                                      {"PortraitLevel1", SignIn},
                                      {"Level2", Creation},
                                      {"Level3", World}}) {
        // The stage is captured by value, as the builder can run after this loop has ended.
        Assets::AddScene(name, [stage](SceneObject& scene) { Screens::Build(stage, scene); });
    }
    // The instances of AddPart have the same signature, so they fit in one list of function
    // pointers.
    for (const auto add :
         {AddPart<CSVManager>, AddPart<LocalDbFactory>, AddPart<ClientUpdateManager>, AddPart<Level0_IPL>})
        Screens::AddToScene(Launch, add);
    Screens::AddToScene(SignIn, AddPart<Level1_IPL>);
    Screens::AddToScene(Creation, AddPart<Level2_IPL>);
    Screens::AddToScene(World, AddWorldLoadingScreen);
    Screens::AddToScene(World, AddPart<Level3_IPL>);
}

// Ties a node name to the sign-in graph, so that the calls below need to give only the node.
NodeId SignInNode(const char* name) {
    return {SignInGraph::kName, name};
}

}  // namespace

void RegisterStartup() {
    using enum ViewLayer;
    using enum Stage;
    AddScenes();

    Screens::Add<TitleScenery>(
        {.layout = kTitleLayout, .layer = Backdrop, .with = {Launch, SignIn}, .starts_visible = true});
    // Both scenes make this overlay, but it outlives its scene. The second copy destroys itself in
    // LoadingViewModel::OnCreated.
    Screens::Add<LoadingViewModel>(
        {.layout = "client/startup/scenes/LoadingMessage.qml", .layer = Loading, .with = {Launch, SignIn}});
    Screens::Add<ProgressMessageViewModel>({.layout = "client/startup/scenes/ProgressMessage.qml",
                                            .view = {"HomeScene", "progress message"},
                                            .layer = Loading,
                                            .with = {SignIn}});
    // Level0_IPL shows this screen through its Instance without a test, so it has to be built with
    // the Launch stage.
    Screens::Add<视图_更新进度>({.layout = "client/startup/scenes/Update.qml", .layer = Hud, .with = {Launch}});

    Screens::Add<视图_主页默认界面>({.layout = "client/startup/home/Home.qml",
                                     .layer = Hud,
                                     .node = SignInNode(SignInGraph::kHome),
                                     .with = {SignIn}});
    // No stage is given: Level1_IPL::IPL loads this screen by its node name before it uses the
    // Instance.
    Screens::Add<视图_服务器列表>(
        {.layout = "client/startup/home/ServerList.qml", .node = SignInNode(SignInGraph::kServers)});
    Screens::Add<视图_游戏基本信息>(
        {.layout = "client/startup/home/Version.qml", .node = SignInNode(SignInGraph::kVersion)});

    Screens::Add<视图_用户登录>(
        {.layout = "client/startup/account/Login.qml", .node = SignInNode(SignInGraph::kLogin), .with = {SignIn}});
    Screens::Add<视图_用户注册>(
        {.layout = "client/startup/account/Registration.qml", .node = SignInNode(SignInGraph::kRegistration)});
    Screens::Add<视图_设定密码>(
        {.layout = "client/startup/account/SetPassword.qml", .node = SignInNode(SignInGraph::kSetPassword)});

    Screens::Add<视图_选择角色>({.layout = "client/startup/characters/CharacterSelect.qml",
                                 .node = SignInNode(SignInGraph::kCharacters),
                                 .with = {SignIn}});
    // Starts visible because Level2_IPL only listens for the message to load the world and opens
    // no screen itself.
    Screens::Add<CreateCharacterViewModel>({.layout = "client/startup/characters/CharacterCreation.qml",
                                            .layer = Hud,
                                            .with = {Creation},
                                            .starts_visible = true});
}

}  // namespace vesk
