/*
 * Runs a battle's life on the client: it starts one, hands its records to BattleGround, and when
 * they are done reports the round, steps to the next or ends the battle. BattleType,
 * IsBattleActive and isVideoBattle carry the state; a live or watched battle waits for the server
 * between rounds, while a replay moves through its stored rounds by itself. The units on the field
 * follow from Snapshots, so a change goes there first and ResetAllModels comes after it.
 * StartBattle must precede PlayVideo, which does nothing while no battle is active.
 */
#include "client/battle/flow/battle_manager.h"

#include "client/battle/flow/battle_ground.h"
#include "client/battle/flow/battle_overlay.h"
#include "client/battle/flow/screen_shake.h"
#include "client/battle/units/unit_binder.h"
#include "client/net/network_factory.h"
#include "client/net/session_news.h"
#include "client/net/siege_connection.h"
#include "client/ui/notices/toast.h"
#include "client/world/hero/player_input.h"
#include "client/world/map/map_manager.h"
#include "engine/binding/sources.h"
#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

constexpr float kHeartbeatSeconds = 10;

}  // namespace

void BattleManager::OnCreated() {
    Singleton::OnCreated();
    Messages::Listen<WorldResetMessage>(this, [this](const auto&) { BTEndBattle(); });
}

void BattleManager::OnFirstActivated() {
    Sources::Add("BattleManager", *this);
    Messages::Listen<BattleTapMessage>(this, [this](const BattleTapMessage& tap) {
        std::vector<SceneObject*> objects;
        for (const RayHit& hit : tap.hits) objects.push_back(hit.object);
        OnClickTarget(objects);
    });
    LogDebug("battle onstart");
    StartRoutine(心跳检测());
}

// The scene may be left in mid-battle, and these would outlive it.
void BattleManager::OnDestroyed() {
    Clock::SetTimeScale(1);
    BattleType = ClientBattleType::空闲;
    IsBattleActive = false;
}

Routine BattleManager::心跳检测() {
    for (;;) {
        co_await Seconds(kHeartbeatSeconds);
        // The cast drops the fraction, so a time scale of 1.5 is sent as 1.
        NetworkFactory::Send(request::心跳检测{.TimeScale = static_cast<uint8_t>(Clock::TimeScale())});
    }
}

bool BattleManager::StartBattle(BattleCamp camp, ClientBattleType kind) {
    using enum ClientBattleType;
    // A live battle may replace whatever is running, while a watched one or a replay needs the
    // idle state. Idle itself can't be started.
    if (kind == 空闲 || (kind != 实时战斗 && BattleType != 空闲)) {
        视图_冒泡消息::ShowMessage(kind == 空闲   ? "有未结束的客户端战斗,非法操作"
                                   : kind == 观战 ? "有未结束的客户端战斗,无法观战"
                                                  : "有未结束的客户端战斗,无法播放录像");
        return false;
    }
    // The records of another's battle must not hit the new units, nor be reported as done.
    if (BattleType != 实时战斗) BattleGround::Instance->StopAllRoutines();
    // Cleared here so that a live battle which replaces a replay neither steps its rounds nor
    // sends the replay's exit message at the end. The replay's handler sets it again from this
    // method's result.
    isVideoBattle = false;

    BattleType = kind;
    if (BattleOverlay::Instance) BattleOverlay::Instance->ClientBattleType = kind;
    Snapshots.clear();
    // With no snapshots there are no seats to match, so this takes the old battle's units off the
    // field.
    ResetAllModels();
    BattleStartMessage::Trigger();
    SwitchCameras(/*to_battle=*/true);
    IsBattleActive = true;
    GameEvents::Send("战斗开始");
    // Seats and facing depend on the camp, so it must be set before the caller fills in the new
    // units.
    HeroCamp = camp;
    LogDebug("共{0}个战斗单位", Snapshots.size());
    NetworkFactory::Send(request::BattleClientReady{});
    ShowBattleMap(BattleMapOfWorld());
    return true;
}

void BattleManager::BTEndBattle() {
    LogDebug("BTEndBattle");
    // Must be worked out before the units are removed below, since it counts those still on the
    // field.
    const std::optional<bool> won = HeroCampWon();
    if (BattleType == ClientBattleType::实时战斗 && won) Platform::Get().sound.Play("音效", *won ? "胜利" : "失败");
    Clock::SetTimeScale(1);
    BattleType = ClientBattleType::空闲;
    Snapshots.clear();
    ResetAllModels();
    BattleEndMessage::Trigger(won.has_value());
    SwitchCameras(/*to_battle=*/false);
    GameEvents::Send("战斗结束");
    BattleGround::Instance->StopAllRoutines();
    IsBattleActive = false;
    TargetSide = std::nullopt;
    if (BattleOverlay::Instance) BattleOverlay::Instance->BattleStarted = false;
    ShowBattleMap(IdleBattleMap);
    // The exchange clears the flag as it is read, so ending twice sends the message once.
    if (std::exchange(isVideoBattle, false)) NetworkFactory::Send(request::战斗_退出观战{});
}

// The end names no winner; the field shows who is still standing. A draw, or a battle left early, is no one's.
std::optional<bool> BattleManager::HeroCampWon() const {
    bool friends = false, foes = false;
    for (const auto& unit : BattleItemViewModelList) {
        // A unit that waits for its delayed removal no longer counts. One friend with 5 Hp against
        // foes at 0 gives true; one standing on each side gives nothing.
        if (unit->Hp() > 0 && !unit->IsLeaving) (unit->BattleUnitId.Camp == HeroCamp ? friends : foes) = true;
    }
    if (friends == foes) return std::nullopt;
    return friends;
}

void BattleManager::PlayVideo(const std::vector<ParameterTable>& records) {
    // Without records nothing is played, and so OnVideoDone isn't called for them either.
    if (records.empty() || !IsBattleActive) return;
    if (Graph) Graph->GoTo("战斗状态");
    LogDebug("... 播放录像 {0}", records.size());
    BattleGround::Play(BattleItemViewModelList, records);
}

void BattleManager::OnVideoDone() {
    if (BattleType == ClientBattleType::空闲) return;
    if (BattleType != ClientBattleType::战斗录像) {
        攻城战守护进程::Send(request::SetBattleVideoDone{});
        // With three rounds, number 1 leads on to 2, and after number 2 the test 3 < 3 fails and
        // the battle ends.
        NetworkFactory::Send(request::SetBattleVideoDone{});
    } else if (isVideoBattle && video_number_ + 1 < std::ssize(battle_video_info_.Records)) {
        // A frame later, or a long run of empty rounds would overflow the stack.
        BattleGround::Instance->After(0, [this] { 播放下一回合(); });
    } else {
        BTEndBattle();
    }
}

void BattleManager::播放下一回合() {
    PlayReplayRound(video_number_ + 1);
}

void BattleManager::播放上一回合() {
    PlayReplayRound(video_number_ - 1);
}

void BattleManager::PlayReplayRound(int index) {
    if (!isVideoBattle) return;
    // Stepping past either end plays the end round again: with three rounds, index 3 becomes 2 and
    // -1 becomes 0. There must be at least one round, or the upper bound would be below the lower;
    // the replay's handler refuses an empty replay.
    video_number_ = std::clamp(index, 0, static_cast<int>(battle_video_info_.Records.size()) - 1);
    if (BattleOverlay::Instance) BattleOverlay::Instance->Round = static_cast<int16_t>(video_number_ + 1);
    LogDebug("开始播放第{0}回合", video_number_ + 1);
    const BattleRoundVideoInfo& round = battle_video_info_.Records[video_number_];
    ParseSnapShot(round.Snapshots);
    ResetAllModels();
    // Goes past PlayVideo, which ignores an empty list. Here an empty round must still reach
    // OnVideoDone, or the replay would stop at it.
    BattleGround::Play(BattleItemViewModelList, round.Videos);
}

void BattleManager::OnClickTarget(const std::vector<SceneObject*>& hits) {
    for (const SceneObject* hit : hits) {
        const BattleItemBinder* binder = hit->Get<BattleItemBinder>();
        // Whatever isn't a unit is passed over, so an object in front of a unit doesn't swallow
        // the tap. The first unit found ends the search.
        if (!binder || !binder->ViewModel) continue;
        const CombatSeat& seat = *binder->ViewModel->Seat;
        LogDebug("you clicked battle unit + {0}", hits.size());
        LogDebug("你点击的席位是: {0},{1}", seat, binder->ViewModel->BattleUnitId);
        if (BattleOverlay::Instance && BattleType == ClientBattleType::实时战斗)
            BattleOverlay::Instance->OnClickTarget(seat);
        return;
    }
}

void BattleManager::PlayDamageFeedback() {
    // Hits within the cooldown are dropped and don't prolong it. At 0.3 seconds, hits at 10.0,
    // 10.2 and 10.35 play the first and the third.
    if (Clock::Time() - last_damage_taken_at_ < DamageCooldown) return;
    last_damage_taken_at_ = Clock::Time();
    if (DamageFeedback) DamageFeedback->Play();
}

void BattleManager::SwitchCameras(bool to_battle) {
    // In portrait one camera serves both the world and the battle, so there is nothing to switch.
    if (IsPortrait()) return;
    if (MainCamera) MainCamera->SetEnabled(!to_battle);
    BattleCamera->SetEnabled(to_battle);
}

// Null hides the backgrounds, which is how a scene without an idle one leaves the battle.
void BattleManager::ShowBattleMap(SceneObject* shown) {
    for (SceneObject* map : BattleMapList) map->SetActive(map == shown);
    DefaultBattleMap->SetActive(DefaultBattleMap == shown);
}

SceneObject* BattleManager::BattleMapOfWorld() const {
    const MetaRow<MapObject> world = MapManager::Meta();
    for (SceneObject* map : BattleMapList) {
        // On the map 虎牢关 this looks for 虎牢关战斗地图. A map without a background of its own, or no map
        // at all, gets the default.
        if (world && map->Name == world->Name + "战斗地图") return map;
    }
    return DefaultBattleMap;
}

}  // namespace vesk
