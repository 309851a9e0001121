#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/statics.h"
#include "engine/routines/routine.h"
#include "foundation/wire/value.h"

// How the session reaches the screens above it. A message that nobody hears, and a role that nobody has taken, do
// nothing: the handshake repeats in the world, where the sign-in screens are gone.

namespace vesk {

/// The main connection is up and has sent its authentication. For the home screen and the network-error screen.
struct ConnectedMessage {};
/// The server refuses this version of the client. For the update screen.
struct ClientOutdatedMessage {};
/// The server refused the account or the character, and the connection is being closed. For the home screen.
struct SignInFailedMessage {};
/// The account has several characters and none is chosen. For the character list.
struct ChooseCharacterMessage {
    std::vector<ParameterTable> players;
};
/// The hero has entered the game, on whatever scene. For analytics and the play-time count.
struct EnteredGameMessage {
    int32_t user_id;
};
/// …and the world has yet to be loaded. For the home screen.
struct LoadWorldMessage {};
/// …and the world was loaded already, as after a change of server. For the dock.
struct ServerStatusChangedMessage {};

/// The world is about to be loaded, or loaded again after a reconnect: its avatars and any battle are stale.
struct WorldResetMessage {};
/// The world's screens exist, and the server has been told so.
struct WorldReadyMessage {};

/// How the siege connection fares. For the siege home screen.
struct SiegeProgressMessage {
    std::string text;
    bool connected;
};
/// The battle server has let the hero in, so the siege screens can ask for their data.
struct SiegeEnteredMessage {};

/// The loader of the world scene derives from this, and so lets the connection know whether the world is there.
class WorldLoader {
public:
    /// From the world's screens being built until the scene ends.
    bool Ready = false;

    static bool IsLoading() { return Live() && !Live()->Ready; }
    static bool IsReady() { return Live() && Live()->Ready; }

protected:
    /// `self` is the derived object; the loader is absent once that is dead.
    explicit WorldLoader(Owner* self) {
        live_ = this;
        live_owner_ = self;
    }
    ~WorldLoader() = default;

private:
    static WorldLoader* Live() { return live_owner_ ? live_ : nullptr; }

    static inline WorldLoader* live_ = nullptr;
    static inline Handle<Owner> live_owner_;
};

/// What the session asks of the framework of screens, which puts its answer in `Current`. This base shows nothing.
class SessionUi {
public:
    static inline Static<std::shared_ptr<SessionUi>> Current;
    static SessionUi& Get();

    virtual ~SessionUi() = default;
    virtual void ShowTopMessage(const std::string& /*text*/) {}
    virtual void ShowToast(const std::string& /*text*/) {}
    virtual void LoadNode(const std::string& /*graph*/, const std::string& /*node*/) {}
    /// Closes every graph but the one named.
    virtual void ResetAllGraph(const std::string& /*graph*/) {}
    /// Makes the view from the catalogue, unless it exists.
    virtual Routine LoadDependencyByViewName(const std::string& category, const std::string& name);
};

/// The dialogs that the server opens with a push. The session asks for each through `ScreenRequests` with a copy of
/// the push, which the dialog reads as it is declared; the folder that owns the dialog answers it when it registers:
/// `AnswerPrompt<open::提示框>(&视图_提示框::ShowAsync);` (`server_prompts.h`).
namespace open {

struct 提示框 {
    static constexpr const char* kName = "提示框";
    ParameterTable Push;
};
struct 确认框 {
    static constexpr const char* kName = "确认框";
    ParameterTable Push;
};
struct 剧情对话 {
    static constexpr const char* kName = "剧情对话";
    ParameterTable Push;
};
struct 答题界面 {
    static constexpr const char* kName = "答题界面";
    ParameterTable Push;
};
struct 道具数量输入框 {
    static constexpr const char* kName = "道具数量输入框";
    ParameterTable Push;
};
struct NPC交互面板 {
    static constexpr const char* kName = "NPC交互面板";
    ParameterTable Push;
};
struct 获得活动提示 {
    static constexpr const char* kName = "获得活动提示";
    ParameterTable Push;
};

}  // namespace open

}  // namespace vesk
