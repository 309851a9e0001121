#pragma once

#include "foundation/text/enum.h"
#include "shared/codes/battle_codes.h"
#include "shared/model/battle_unit_id.h"
#include "shared/model/object_id.h"
#include "shared/model/value_types.h"
#include "shared/protocol/message_contract.h"

// A battle: the fight events that run it, the replays, and the commands that a player gives in it.
//
// Snapshots and behaviour records travel as lists of tables keyed by `BattleParameterCode`, and are kept as tables
// until they are played: an element that is no table is no snapshot, but it is still a record, which plays as an
// empty one.

namespace vesk {

/// By `BattleBuffType`, the rounds that each has left. The client has no use for the rounds.
using BuffSet = std::map<uint8_t, uint8_t>;

/// The server's description of one unit. The codes are those of `BattleParameterCode`.
struct BattleClientUnitSnapshot {
    VESK_RECORD(BattleClientUnitSnapshot);
    VESK_FIELD(1, BattleUnitId, Id);
    VESK_FIELD(2, std::string, Name);
    VESK_FIELD(23, std::string, Title);
    VESK_FIELD(3, int32_t, ModelTypeId);
    VESK_FIELD(4, int32_t, Hp);
    VESK_FIELD(5, int32_t, HpMax);
    VESK_FIELD(6, int32_t, Mp);
    VESK_FIELD(7, int32_t, MpMax);
    VESK_FIELD(15, BuffSet, Buffs);
    /// In the record of an entrance this key is the unit's speech, so it is left out unless there is one.
    VESK_FIELD(8, std::optional<std::string>, Message);
    VESK_FIELD(16, uint8_t, Star);
    VESK_FIELD(21, uint8_t, Stage);
    VESK_FIELD(20, vesk::BottomEffectType, BottomEffectType);
    VESK_FIELD(22, vesk::WeaponEffectType, WeaponEffectType);
};

/// One action of a round. Any key may be absent. The record of a unit's entrance
/// carries the keys of its snapshot as well.
struct BattleBehaviour {
    VESK_RECORD(BattleBehaviour);
    VESK_FIELD(0, std::optional<BattleClientBehaviorTypeCode>, BehaviorType);
    VESK_FIELD(1, std::optional<BattleUnitId>, OwnerId);
    VESK_FIELD(4, std::optional<int32_t>, Hp);
    VESK_FIELD(6, std::optional<int32_t>, Mp);
    VESK_FIELD(8, std::optional<std::string>, Message);
    VESK_FIELD(9, std::optional<uint8_t>, Duration);  ///< in tenths of a second
    VESK_FIELD(10, std::optional<uint8_t>, Delay);    ///< after its end, in tenths of a second
    VESK_FIELD(11, std::optional<EffectTypeCode>, EffectId);
    VESK_FIELD(13, std::optional<BattleUnitId>, TargetId);
    VESK_FIELD(15, std::optional<BuffSet>, Buffs);
    VESK_FIELD(17, std::optional<BattleShowTypeCode>, ShowType);
    /// The seats that a skill strikes, each with its effect.
    VESK_FIELD(18, std::optional<ArrayList<BattleUnitId>>, AttackEffectBuList);
    VESK_FIELD(19, std::optional<ArrayList<EffectTypeId>>, AttackEffectIdList);
};

/// Whose command it is: the character's or the general's.
VESK_ENUM(BiOwner, uint8_t, 人物 = 0, 武将 = 1);

/// Whose skills the older command panel asks for.
enum class BattleSkillOwner : uint8_t { 人物 = 100, 武将 = 200 };

/// A medicine that can be used in a battle.
struct BattlePropEntry {
    VESK_RECORD(BattlePropEntry);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, PropId);
    VESK_FIELD(3, int32_t, Amount);
};

/// A general who may be summoned.
struct BattleGeneralEntry {
    VESK_RECORD(BattleGeneralEntry);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, int16_t, AnimalId);
    VESK_FIELD(3, std::string, NickName);
    VESK_FIELD(5, int32_t, Level);
    VESK_FIELD(6, bool, Active);
    VESK_FIELD(7, AnimalBattleStatus, Status);
};

namespace push {

// Every fight event comes as `FightChanelEvent`, and its key 0 says which it is. Their keys are those of
// `BattleEventParameterCode` for the start; the others number theirs from 1.

/// Only which event it is, to choose the form to read.
struct FightChanelEvent {
    VESK_MESSAGE(EventCode, FightChanelEvent);
    VESK_FIELD(0, std::optional<FightEventCode>, Code);
};

struct BattleStart {
    VESK_MESSAGE_FORM(BattleStart, FightChanelEvent);
    VESK_FIELD(0, FightEventCode, Code, FightEventCode::BattleStart);
    VESK_FIELD(3, BattleCamp, Camp);
    VESK_FIELD(6, std::optional<List>, BattleUnits);  ///< the snapshots; required
    VESK_FIELD(7, List, Video);                       ///< the first round's records
    VESK_FIELD(8, bool, Readonly);                    ///< a battle that is only watched
    VESK_FIELD(9, bool, SupportContinuousCombat);
    VESK_FIELD(10, bool, EnableContinuousCombat);
    VESK_FIELD(11, std::string, Desc);
};

struct BattleEnd {
    VESK_MESSAGE_FORM(BattleEnd, FightChanelEvent);
    VESK_FIELD(0, FightEventCode, Code, FightEventCode::BattleEnd);
};

/// All three are required.
struct RoundStage {
    VESK_MESSAGE_FORM(RoundStage, FightChanelEvent);
    VESK_FIELD(0, FightEventCode, Code, FightEventCode::RoundStage);
    VESK_FIELD(1, std::optional<int16_t>, Round);
    VESK_FIELD(2, std::optional<RoundStageTypeCode>, Stage);
    VESK_FIELD(3, std::optional<uint8_t>, Timer);  ///< seconds
};

struct InputStage {
    VESK_MESSAGE_FORM(InputStage, FightChanelEvent);
    VESK_FIELD(0, FightEventCode, Code, FightEventCode::InputStage);
    VESK_FIELD(1, std::optional<InputStageTypeCode>, Stage);  ///< required
};

/// All the units, as the round starts.
struct BattleUnits {
    VESK_MESSAGE_FORM(BattleUnits, FightChanelEvent);
    VESK_FIELD(0, FightEventCode, Code, FightEventCode::BattleUnits);
    VESK_FIELD(1, std::optional<List>, Snapshots);  ///< required
};

/// A round's records.
struct BattleVideo {
    VESK_MESSAGE_FORM(BattleVideo, FightChanelEvent);
    VESK_FIELD(0, FightEventCode, Code, FightEventCode::BattleVideo);
    VESK_FIELD(1, std::optional<List>, Video);  ///< required
    VESK_FIELD(2, bool, ReadOnlyVideo);
};

/// A finished battle, round by round.
struct 战斗_战斗录像 {
    VESK_MESSAGE(SubEventCode, 战斗_战斗录像);
    VESK_FIELD(1, List, Snapshots);  ///< for each round, a list of snapshots
    VESK_FIELD(2, List, Videos);     ///< for each round, a list of records
    VESK_FIELD(3, std::string, Desc);
};

struct 竖版_连续战斗开关 {
    VESK_MESSAGE(SubEventCode, 竖版_连续战斗开关);
    VESK_FIELD(1, bool, EnableContinuousCombat);
};

/// A unit says something.
struct Mmo_战斗喊话 {
    VESK_MESSAGE(SubEventCode, Mmo_战斗喊话);
    VESK_FIELD(1, BattleUnitId, Id);
    VESK_FIELD(2, std::string, Message);
};

/// The speed at which to play.
struct 战斗加速 {
    VESK_MESSAGE(SubEventCode, 战斗加速);
    VESK_FIELD(1, uint8_t, Speed);
};

}  // namespace push

namespace request {

struct BattleClientReady {
    VESK_MESSAGE(OperationCode, BattleClientReady);
};

/// A round has been played out.
struct SetBattleVideoDone {
    VESK_MESSAGE(OperationCode, SetBattleVideoDone);
};

struct 心跳检测 {
    VESK_MESSAGE(OperationEventCode, 心跳检测);
    VESK_FIELD(1, uint8_t, TimeScale);  ///< with its fraction dropped
};

/// Asks for the next speed after this one.
struct 战斗加速 {
    VESK_MESSAGE(OperationEventCode, 战斗加速);
    VESK_FIELD(1, uint8_t, Speed);
};

struct 战斗_退出观战 {
    VESK_MESSAGE(OperationEventCode, 战斗_退出观战);
};

/// The replay of a finished battle, which a list of such battles gives.
struct 战斗_战斗录像 {
    VESK_MESSAGE(OperationEventCode, 战斗_战斗录像);
    VESK_FIELD(1, ObjectId, Id);
};

/// Gives up the battle.
struct DeleteBattle {
    VESK_MESSAGE(OperationCode, DeleteBattle);
};

/// The command for the one whose input it is.
struct 战斗_设置角色指令 {
    VESK_MESSAGE(OperationEventCode, 战斗_设置角色指令);
    VESK_FIELD(1, BattleInstructionType, Type);
    VESK_FIELD(2, BattleUnitId, Target);
    VESK_FIELD(3, uint8_t, SkillId);
    VESK_FIELD(4, int16_t, PropId);
    VESK_FIELD(5, ObjectId, GeneralId);
};

/// Switches continuous combat over.
struct 竖版_连续战斗开关 {
    VESK_MESSAGE(OperationEventCode, 竖版_连续战斗开关);
};

/// The medicines in the bag.
struct LoadBattleProps {
    VESK_MESSAGE(OperationCode, LoadBattleProps);
    VESK_FIELD(1, vesk::BiOwner, BiOwner);
};

/// The generals who may be summoned.
struct LoadBattleAnimals {
    VESK_MESSAGE(OperationCode, LoadBattleAnimals);
};

/// The command of the older panel.
struct SetBattleAction {
    VESK_MESSAGE(OperationCode, SetBattleAction);
    VESK_FIELD(1, BattleClientBehaviorTypeCode, ActionType);
    VESK_FIELD(2, std::optional<BattleUnitId>, Target);
    VESK_FIELD(3, std::optional<Value>, FunctionId);  ///< the skill or item
};

struct LoadBattleSkill {
    VESK_MESSAGE(OperationCode, LoadBattleSkill);
    VESK_FIELD(1, BattleSkillOwner, SkillType);
};

}  // namespace request

namespace response {

struct LoadBattleProps {
    VESK_MESSAGE(OperationCode, LoadBattleProps);
    VESK_FIELD(1, std::vector<BattlePropEntry>, Props);
};

struct LoadBattleAnimals {
    VESK_MESSAGE(OperationCode, LoadBattleAnimals);
    VESK_FIELD(1, std::vector<BattleGeneralEntry>, Generals);
};

}  // namespace response
}  // namespace vesk
