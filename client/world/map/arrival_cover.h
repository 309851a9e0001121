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
    bool entering_world = false;
    /// None until the server names the map.
    std::optional<uint8_t> map_id;
    bool map_shown = false;
    std::optional<double> ready_told_at;
    bool server_opened_screen = false;
    /// When the clock of `ArrivalCover::kLongestCover` was started.
    std::optional<double> since;
};

/// Keeps the world's loading screen up on an arrival, until the map, the hero and the NPCs that the map holds are
/// drawn. Other players come and go, and appear as they are drawn. On entering the world it also waits for what the
/// server opens once it hears that the client is ready, so that a newcomer's story begins under the screen. A change of
/// map shows the screen again; a push of the map that is shown does not. A battle, which covers the world itself, ends
/// the wait.
class ArrivalCover final : public Component {
public:
    /// How long the server has, once told that the client is ready, to open its first screen.
    static constexpr float kAnswerSeconds = 0.8f;
    /// The world is shown after this, whole or not, so that a missing avatar can't keep the player out.
    static constexpr float kLongestCover = 10;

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

    std::optional<MapArrival> arrival_;

    PushHandler map_push_{this, &ArrivalCover::OnMapPush};
    SignalHandler<> client_ready_{this, HeroManager::OnClientReadySent, &ArrivalCover::OnClientReadySent};
    SignalHandler<UiView&> views_{this, Views::Changed, &ArrivalCover::OnViewChanged};
};

}  // namespace vesk
