#pragma once

#include "client/net/handlers.h"
#include "client/world/hero/hero_manager.h"
#include "engine/scene/listeners.h"
#include "engine/views/view.h"
#include "shared/protocol/messages/world.h"

namespace vesk {

struct MapLoadedMessage;

/// What an arrival waits for. It stands outside `ArrivalCover`, whose members could not use its defaults otherwise.
struct MapArrival {
    /// A newcomer enters, whom the server greets with a screen once it hears that the client is ready.
    bool awaits_greeting = false;
    /// None until the server names the map.
    std::optional<uint8_t> map_id;
    bool map_shown = false;
    std::optional<double> ready_told_at;
    bool server_opened_screen = false;
    /// All is drawn, and only the greeting is awaited.
    bool whole = false;
    /// When the clock of `ArrivalCover::kLongestCover` was started.
    std::optional<double> since;
};

/// Keeps the world's loading screen up on an arrival, until the map, the hero and the NPCs that the map holds are
/// drawn. Other players come and go, and appear as they are drawn. A newcomer entering the world waits for what the
/// server opens once it hears that the client is ready, so that the story begins under the screen; a returning hero
/// is shown the world as soon as it is whole. A change of map shows the screen again; a push of the map that is shown
/// does not. A battle, which covers the world itself, ends the wait.
class ArrivalCover final : public Component {
public:
    /// How long the server has, once told that the client is ready, to open a newcomer's first screen.
    static constexpr float kAnswerSeconds = 0.8f;
    /// The world is shown after this, whole or not, so that a missing avatar can't keep the player out.
    static constexpr float kLongestCover = 10;
    /// Logged when the world is whole, and a newcomer's greeting alone keeps it covered.
    static constexpr char kWholeLine[] = "the world is whole, and waits for the server's greeting";

private:
    void OnCreated() override;
    void OnUpdate() override;

    /// Where the bar stands while a world that has its screens waits for the rest.
    static constexpr float kReloadedProgress = 0.9f;

    void Begin(bool entering_world);
    void OnWorldReset();
    void OnMapPush(const push::加载地图& push);
    void OnMapLoaded(const MapLoadedMessage& news);
    void OnClientReadySent();
    void OnBattleStart();
    void OnViewChanged(UiView& view);
    /// What is yet to be drawn; empty once the world is whole.
    std::string Missing() const;
    /// Lets the loading screen go.
    void End();
    /// A newcomer's greeting is still to come, and may still come in time.
    bool AwaitsGreeting() const;

    std::optional<MapArrival> arrival_;

    PushHandler map_push_{this, &ArrivalCover::OnMapPush};
    SignalHandler<> client_ready_{this, HeroManager::OnClientReadySent, &ArrivalCover::OnClientReadySent};
    SignalHandler<UiView&> views_{this, Views::Changed, &ArrivalCover::OnViewChanged};
};

}  // namespace vesk
