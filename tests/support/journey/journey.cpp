/*
 * Brings the whole client from launch to a ready world through its real screens. Each stage waits
 * for a state of the client before it touches the next control, since the sandbox's answers take
 * frames to arrive. The data directory in use decides whether an account is still signed in, so
 * switching accounts means switching directories and starting again.
 */
#include "tests/support/journey/journey.h"

#include "client/net/session_news.h"
#include "client/startup/characters/character_select.h"
#include "client/startup/home/home.h"
#include "client/startup/home/server_list.h"
#include "client/startup/scenes/loading_screens.h"
#include "engine/platform/preferences.h"

namespace vesk::test {
namespace {

// False also while the sign-in graph does not exist.
bool IsAt(const char* node) {
    const UiGraph* graph = Graphs::Find(SignInGraph::kName);
    return graph && graph->IsAt(node);
}

}  // namespace

void Journey::Launch() {
    // Replacing the game destroys the former one first, so no two run on the same directory.
    game.emplace(Options{.orientation = GetParam(),
                         .data_directory = *data_directory_,
                         .settings_file = sandbox.SettingsFile(),
                         .installation = BuildDirectory(),
                         .isolated = true});
    Play(&*game);
}

void Journey::PlayAs(const std::string& account) {
    // If "a" enters first, "b" gets a directory of its own, and a return to "a" finds the test's
    // directory again.
    if (first_account_.empty() || account == first_account_) {
        data_directory_ = &directory.Path();
    } else {
        std::unique_ptr<TemporaryDirectory>& own = other_directories_[account];
        if (!own) own = std::make_unique<TemporaryDirectory>();
        data_directory_ = &own->Path();
    }
    game.reset();
    Launch();
    EnterWorld(account);
}

void Journey::EnterWorld(const std::string& account) {
    if (first_account_.empty()) first_account_ = account;
    SignIn(account);
    Tap("enter");
    // The server leads either to the choice of a character or straight into the world, and loading
    // may be over before the next look.
    Await("the server to let the account in",
          [] { return IsAt(SignInGraph::kCharacters) || WorldLoader::IsLoading() || WorldLoader::IsReady(); });
    if (IsAt(SignInGraph::kCharacters)) {
        TapBeside(*视图_选择角色::Instance->PlayerList[0]->PlayerName, "选择");
        Tap("enter");
    }
    AwaitWorld();
}

void Journey::SignIn(const std::string& account) {
    Await("the sign-in scene", [] { return 视图_主页默认界面::Instance != nullptr; });
    if (!GameManager::IsLogin()) {
        Type("账号", account);
        Type("密码", Sandbox::kPassword);
        Tap("登录");
    }
    ReachHome();
}

void Journey::ReachHome() {
    Await("the profile and the server list", [] {
        // These become true at different times, and the list may not exist yet, hence the null
        // check before it is asked.
        const 视图_服务器列表* servers = 视图_服务器列表::Instance;
        return GameManager::IsLogin() && Preferences::HasKey("Nickname") && *GameManager::SelectedServer && servers &&
               !servers->IsLoading();
    });
    if (GraphNodeLoader::HasNode(SignInGraph::kName, SignInGraph::kAnnouncement)) {
        Await("the announcement", [] { return IsAt(SignInGraph::kAnnouncement); });
        Tap("close");
    }
    See("enter");
}

void Journey::AwaitWorld() {
    // The loading screen is touched only once the loader is ready.
    Await("the world", [] { return WorldLoader::IsReady() && !LevelLoadingScreen::Instance->IsVisible(); });
    AwaitRequest(OperationEventCode::场景就绪);
}

ParameterTable Journey::AwaitRequest(RequestCode code) {
    Await(Format("the request {0}", code), [&] { return sandbox.Received(code); });
    // The wait throws if nothing comes, so there is a last request here.
    return sandbox.Requests(code).back();
}

}  // namespace vesk::test
