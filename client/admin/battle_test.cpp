#include "client/admin/battle_test.h"

#include "client/data/static_data.h"
#include "client/net/device_identity.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/views/graph.h"
#include "shared/protocol/messages/admin.h"

namespace vesk {

void GameManager3::RequestBattle() {
    NetworkFactory::Send(request::管理员_模拟战斗{.BattleId = kBattleId});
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

void 重开_战斗界面::OnBattleEnded(const BattleEndMessage&) {
    Fighting = false;
    BattlesWatched = BattlesWatched + 1;
    if (AutoBattle) GameManager3::RequestBattle();
    Round = 1;
}

}  // namespace vesk
