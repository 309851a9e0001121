#pragma once

#include "client/battle/flow/battle_messages.h"
#include "client/battle/units/battle_unit.h"
#include "client/net/handlers.h"
#include "engine/views/graph.h"
#include "shared/model/battles.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {

class ScreenShake;

/// Turns the server's battle events into a battle on the field: live, watched or replayed. The server decides
/// everything; this only shows it.
class BattleManager final : public Singleton<BattleManager>, public BattleState {
public:
    /// The camp that is shown as friendly.
    static inline Static<BattleCamp> HeroCamp;
    static inline Static<ClientBattleType> BattleType;

    // The scene's part.
    Handle<Camera> MainCamera;
    Handle<ScreenShake> DamageFeedback;
    float DamageCooldown = 0.3f;
    /// The parent of the effects.
    Handle<SceneObject> CombatUnitContainer;
    /// Which way the other camp faces, and the hero's.
    float leftAngle = 135, rightAngle = 315;
    /// The backgrounds, each named after its map.
    std::vector<Handle<SceneObject>> BattleMapList;
    Handle<SceneObject> DefaultBattleMap;
    /// The background that stays between battles. None in the world, which shows itself then.
    Handle<SceneObject> IdleBattleMap;
    Handle<UiGraph> Graph;

    std::vector<BattleClientUnitSnapshot> Snapshots;
    ObservableList<BattleItemViewModel> BattleItemViewModelList{this, "BattleItemViewModelList"};
    /// While the player is choosing a target, the side whose units are marked. A battle's end clears it.
    Property<std::optional<BattleScreenCamp>> TargetSide{this, "TargetSide"};

    /// False if it is refused, which a toast explains.
    bool StartBattle(BattleCamp camp, ClientBattleType kind);
    void BTStartBattle() { StartBattle(BattleCamp::红方, ClientBattleType::战斗录像); }
    /// Safe to call when no battle runs.
    void BTEndBattle();
    void PlayVideo(const std::vector<ParameterTable>& records);
    void OnVideoDone();
    /// Step a replay; without one they do nothing.
    void 播放下一回合();
    void 播放上一回合();

    /// The objects that a tap's ray has hit, nearest first.
    void OnClickTarget(const std::vector<SceneObject*>& hits);

    std::shared_ptr<BattleItemViewModel> FindUnit(BattleUnitId id) const;
    static CombatSeat* GetSeat(const BattleClientUnitSnapshot& snapshot);
    void AddBattleUnit(const BattleClientUnitSnapshot& snapshot, CombatSeat& seat);
    void RemoveBattleUnit(BattleItemViewModel& unit, float delay);
    /// The angle at which that unit stands.
    float FacingOf(const BattleItemViewModel& unit) const;
    void PlayDamageFeedback();

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;
    Routine 心跳检测();

    void OnFightEvent(const EventData& push);
    /// These two are false if the event lacks what it needs.
    bool OnBattleStart(const ParameterTable& event);
    bool OnRoundEvent(FightEventCode code, const ParameterTable& event);
    void On战斗_战斗录像(const push::战斗_战斗录像& push);
    void On竖版_连续战斗开关(const push::竖版_连续战斗开关& push);
    void OnMmo_战斗喊话(const push::Mmo_战斗喊话& push);

    void PlayReplayRound(int index);
    /// Whether the hero's camp alone is left standing, or the other alone; nothing when neither or both are.
    std::optional<bool> HeroCampWon() const;
    void ParseSnapShot(const std::vector<ParameterTable>& tables);
    /// Brings the units in line with the snapshots.
    void ResetAllModels();
    void SwitchCameras(bool to_battle);
    void ShowBattleMap(SceneObject* shown);
    SceneObject* BattleMapOfWorld() const;

    BattleVideoInfo battle_video_info_;
    bool isVideoBattle = false;
    int video_number_ = -1;
    double last_damage_taken_at_ = -10;

    PushHandler fight_{this, EventCode::FightChanelEvent, &BattleManager::OnFightEvent, Via::Both};
    PushHandler replay_{this, &BattleManager::On战斗_战斗录像, Via::Both};
    PushHandler continuous_{this, &BattleManager::On竖版_连续战斗开关};
    PushHandler speech_{this, &BattleManager::OnMmo_战斗喊话};
};

}  // namespace vesk
