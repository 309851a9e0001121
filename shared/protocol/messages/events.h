#pragma once

#include <vector>

#include "shared/codes/activity_codes.h"
#include "shared/protocol/message_contract.h"

// The duel king and the lords melee: results that the server has fought, each battle of which can be seen again.

namespace vesk {

/// One of the player's generals at a stage of the duel king.
struct DuelGeneralRow {
    VESK_RECORD(DuelGeneralRow);
    VESK_FIELD(1, int16_t, AnimalId);
    VESK_FIELD(2, bool, Won);
    /// The empty id when there is nothing to see.
    VESK_FIELD(3, ObjectId, BattleId);
};

struct MeleeBattleRow {
    VESK_RECORD(MeleeBattleRow);
    VESK_FIELD(1, ObjectId, BattleId);
    VESK_FIELD(2, std::string, BluePlayerName);
    VESK_FIELD(3, bool, BlueWin);
    VESK_FIELD(4, std::string, RedPlayerName);
    VESK_FIELD(5, bool, RedWin);
};

struct MeleeRankRow {
    VESK_RECORD(MeleeRankRow);
    VESK_FIELD(1, std::string, PlayerName);
    VESK_FIELD(2, int32_t, Score);
    VESK_FIELD(3, int32_t, Rank);
};

/// More rows than an event's page shows are not read.
using DuelGenerals = AtMost<DuelGeneralRow, 200>;
using MeleeBattles = AtMost<MeleeBattleRow, 200>;
using MeleeRanking = AtMost<MeleeRankRow, 200>;

namespace push {

struct 我是单挑王_查看我的武将 {
    VESK_MESSAGE(SubEventCode, 我是单挑王_查看我的武将);
    VESK_FIELD(1, DuelGenerals, Generals);
};

struct 诸侯混战_面板信息 {
    VESK_MESSAGE(SubEventCode, 诸侯混战_面板信息);
    VESK_FIELD(1, int32_t, Score);
    VESK_FIELD(2, int32_t, Rank);
    VESK_FIELD(3, MeleeBattles, Battles);
    VESK_FIELD(4, MeleeRanking, Ranking);
};

}  // namespace push

namespace request {

struct 我是单挑王_查看我的武将 {
    VESK_MESSAGE(OperationEventCode, 我是单挑王_查看我的武将);
    VESK_FIELD(1, AnimalBattleStage, Stage);
};

struct 诸侯混战_面板信息 {
    VESK_MESSAGE(OperationEventCode, 诸侯混战_面板信息);
};

/// Saves the configuration into a slot, 1 to 6.
struct 诸侯混战_保存配置 {
    VESK_MESSAGE(OperationEventCode, 诸侯混战_保存配置);
    VESK_FIELD(1, uint8_t, Slot);
};

}  // namespace request
}  // namespace vesk
