#pragma once

#include "client/battle/flow/battle_messages.h"
#include "client/net/network_factory.h"
#include "client/net/settings.h"
#include "client/ui/framework/base_view_model.h"
#include "engine/binding/command.h"
#include "engine/core/clock.h"
#include "engine/scene/listeners.h"

// The battle-test scene: the server fights battles of its own making, one after another, and the client watches them
// at double speed. It needs no account and no character, and opens in place of the game.

namespace vesk {

/// The scene's manager: it loads the settings and the static data, asks for the battles and speeds them up.
class GameManager3 final : public Component {
public:
    /// The battle that the scene asks the server for.
    static constexpr int16_t kBattleId = 100;

    static inline Static<std::shared_ptr<const GameSettings>> Settings;
    /// The static data is loaded.
    static inline Static<bool> SceneReady;
    /// The password of the static-data archive, the game's own.
    const std::string ConfigKey;

    explicit GameManager3(LocalGameSettings settings) : ConfigKey(settings.ConfigKey), settings_(std::move(settings)) {}

    Action 模拟战斗{this, "模拟战斗", &GameManager3::RequestBattle};

    static void RequestBattle();
    /// Tells the server that the scene is ready for its battles.
    static void SendSceneReady(std::string_view why);

private:
    void OnFirstActivated() override;
    Routine LoadStaticData();

    LocalGameSettings settings_;
    MessageHandler<BattleStartMessage> start_{this, [](const BattleStartMessage&) { Clock::SetTimeScale(2); }};
    MessageHandler<BattleEndMessage> end_{this, [](const BattleEndMessage&) { Clock::SetTimeScale(1); }};
};

/// The scene's connection: to a fixed server, signed in with the client's versions alone, and dialled again every
/// second while it is down.
class NetworkFactory3 final : public NetworkFactory {
public:
    /// The versions, channel and edition that the sign-in names.
    const LocalGameSettings LocalSettings;
    /// host:port.
    const std::string ServerUrl;

    NetworkFactory3(LocalGameSettings settings, std::string server_url)
        : LocalSettings(std::move(settings)), ServerUrl(std::move(server_url)) {}

    /// In place of the game's own handling: the status is kept, and a connection signs in.
    void OnStatusChanged(PeerStatus status) override;
    void OnAuthResponse(const OperationResponse& response);

protected:
    void OnFirstActivated() override;

private:
    Routine Reconnect();

    ResponseHandler auth_{this, OperationCode::Auth, &NetworkFactory3::OnAuthResponse};
};

/// The scene's screen: the round of the battle being watched, and whether the next one is asked for by itself.
class 重开_战斗界面 final : public BaseViewModel<重开_战斗界面> {
public:
    Property<bool> AutoBattle{this, "AutoBattle"};
    Property<int32_t> Round{this, "Round"};
    /// A battle is being watched.
    Property<bool> Fighting{this, "Fighting"};
    /// How many battles have been watched to their end since the scene opened; one left early is not.
    Property<int32_t> BattlesWatched{this, "BattlesWatched"};
    /// Beside the title: the round being watched, "等待下一场战斗" while one has been asked for, or nothing.
    Property<std::string> Status{this, "Status"};
    /// In the middle, while no battle is watched or on its way: how to see the next.
    Property<std::string> Prompt{this, "Prompt"};

    Action ToggleAutoBattle{this, "ToggleAutoBattle", &重开_战斗界面::Toggle};

    /// A battle has been asked for: the scene waits for it.
    void Asked();

private:
    void OnStart() override;
    void OnRoundStage(const BattleRoundStageEvent& event);
    void OnBattleStarted(const BattleStartMessage&);
    void OnBattleEnded(const BattleEndMessage& end);
    void Toggle();
    void Tell();

    /// A battle has been asked for and has not begun.
    bool awaited_ = false;

    MessageHandler<BattleRoundStageEvent> round_{this, &重开_战斗界面::OnRoundStage};
    MessageHandler<BattleStartMessage> start_{this, &重开_战斗界面::OnBattleStarted};
    MessageHandler<BattleEndMessage> end_{this, &重开_战斗界面::OnBattleEnded};
};

}  // namespace vesk
