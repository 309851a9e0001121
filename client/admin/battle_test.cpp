#include "client/admin/battle_test.h"

#include "client/data/static_data.h"
#include "client/net/device_identity.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/views/graph.h"
#include "foundation/text/format.h"
#include "shared/protocol/messages/admin.h"

namespace vesk {

void GameManager3::RequestBattle() {
    NetworkFactory::Send(request::管理员_模拟战斗{.BattleId = kBattleId});
    if (重开_战斗界面::Instance) 重开_战斗界面::Instance->Asked();
}

void GameManager3::SendSceneReady(std::string_view why) {
    LogDebug("{0}", why);
    GameEvents::Send("战斗结束");
    NetworkFactory::Send(request::场景就绪{});
}

void GameManager3::OnFirstActivated() {
    Sources::Add("GameManager3", *this);
    StartRoutine(LoadStaticData());
}

Routine GameManager3::LoadStaticData() {
    const auto settings = Assets::LoadBytes("GameSettings");
    if (!co_await settings) co_return;
    Settings = std::make_shared<GameSettings>(GameSettings::FromText(settings.Result()));
    const auto archive = Assets::LoadBytes((*Settings)->ExcelZipName);
    if (!co_await archive) co_return;
    const std::optional<StaticDataArchive> tables = TryOpenStaticData(archive.Result(), settings_);
    if (!tables) co_return;
    for (const std::string& name : (*Settings)->ExcelList) tables->Load(name);
    SceneReady = true;
    // Whichever of the data and the connection comes last tells the server; the answer to the sign-in tells it too,
    // and the server, which reads the sign-in first, takes it or refuses it.
    if (NetworkFactory::IsConnected()) SendSceneReady("发送 场景就绪2");
}

void NetworkFactory3::OnFirstActivated() {
    NetworkFactory::OnFirstActivated();
    StartRoutine(Reconnect());
    Connect(ServerUrl);
}

Routine NetworkFactory3::Reconnect() {
    for (;;) {
        co_await Seconds(1);
        if (StatusCode != PeerStatus::Disconnect) continue;
        LogDebug("try to connect to :{0}", ServerUrl);
        Connect(ServerUrl);
    }
}

void NetworkFactory3::OnStatusChanged(PeerStatus status) {
    LogDebug("NetworkFactory OnStatusChanged to {0}", status);
    StatusCode = status;
    if (status != PeerStatus::Connect) return;
    Send(request::BattleTestAuth{.AppVersion = LocalSettings.AppVersion,
                                 .ClientVersion = LocalSettings.ClientVersion,
                                 .AssetVersion = LocalSettings.AssetVersion,
                                 .ChannelType = LocalSettings.ChannelType,
                                 .PublishType = LocalSettings.PublishType,
                                 .OsType = OsType::安卓,
                                 .DeviceId = GetDeviceUniqueId()});
}

void NetworkFactory3::OnAuthResponse(const OperationResponse& response) {
    // A refusal ends it here: the server has said no, and the scene is not ready for anything from it.
    if (response.ReturnCode != ReturnCode::Ok) {
        return LogWarning("the battle-test server refused the sign-in: {0} {1}", response.ReturnCode,
                          response.DebugMessage);
    }
    LogDebug("成功了");
    if (GameManager3::SceneReady) GameManager3::SendSceneReady("发送 场景就绪1");
}

void 重开_战斗界面::OnStart() {
    AutoBattle = true;
    Tell();
}

void 重开_战斗界面::Asked() {
    awaited_ = true;
    Tell();
}

void 重开_战斗界面::OnRoundStage(const BattleRoundStageEvent& event) {
    Round = event.Round;
    Tell();
}

void 重开_战斗界面::OnBattleStarted(const BattleStartMessage&) {
    Fighting = true;
    awaited_ = false;
    Tell();
}

void 重开_战斗界面::OnBattleEnded(const BattleEndMessage& end) {
    Fighting = false;
    // One that the watcher left, or that the server broke off, was not seen to its end.
    if (end.Decided) BattlesWatched = BattlesWatched + 1;
    if (AutoBattle) GameManager3::RequestBattle();
    Round = 1;
    Tell();
}

void 重开_战斗界面::Toggle() {
    AutoBattle = !AutoBattle;
    // Stopped, the scene no longer waits: what it had asked for may still come, and is then shown.
    if (!AutoBattle) awaited_ = false;
    Tell();
}

void 重开_战斗界面::Tell() {
    if (Fighting) {
        Status = Format("第{0}回合", *Round);
    } else {
        Status = awaited_ ? "等待下一场战斗" : "";
    }
    const bool idle = !Fighting && !awaited_;
    Prompt = !idle ? "" : AutoBattle ? "点「模拟战斗」开始，之后一场接一场" : "连战已停，点「模拟战斗」再看一场";
}

}  // namespace vesk
