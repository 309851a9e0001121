#pragma once

#include <optional>
#include <vector>

#include "shared/model/rankings.h"
#include "shared/protocol/message_contract.h"

// The leaderboards: one request and one answer for each board. An answer holds the board's lines, in the server's
// order, and the player's own line when the player is on the board.

namespace vesk {

/// A board's lines: more than a board shows are not read.
template <class Line>
using BoardLines = AtMost<Line, 200>;

template <class Line>
struct RankingBoard {
    VESK_RECORD(RankingBoard);
    VESK_FIELD(1, BoardLines<Line>, Lines);
    VESK_FIELD(2, std::optional<Line>, Mine);
};

namespace push {

struct 排行榜_等级排行榜 : RankingBoard<PlayerLevelRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_等级排行榜, RankingBoard<PlayerLevelRankItem>, SubEventCode::排行榜_等级排行榜);
};
struct 排行榜_武将战力榜 : RankingBoard<AnimalPowerRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_武将战力榜, RankingBoard<AnimalPowerRankItem>, SubEventCode::排行榜_武将战力榜);
};
struct 排行榜_个人联赛榜 : RankingBoard<LeagueScoreRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_个人联赛榜, RankingBoard<LeagueScoreRankItem>, SubEventCode::排行榜_个人联赛榜);
};
struct 排行榜_帮战积分榜 : RankingBoard<FactionScoreRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_帮战积分榜, RankingBoard<FactionScoreRankItem>, SubEventCode::排行榜_帮战积分榜);
};
struct 排行榜_通天塔排行榜 : RankingBoard<TowerFloorRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_通天塔排行榜, RankingBoard<TowerFloorRankItem>, SubEventCode::排行榜_通天塔排行榜);
};
struct 排行榜_VIP : RankingBoard<VipLevelRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_VIP, RankingBoard<VipLevelRankItem>, SubEventCode::排行榜_VIP);
};
struct 排行榜_SLG_城堡 : RankingBoard<SLGCastleRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_SLG_城堡, RankingBoard<SLGCastleRankItem>, SubEventCode::排行榜_SLG_城堡);
};
struct 排行榜_SLG_杀敌 : RankingBoard<SLGSoldierEliminateRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_SLG_杀敌, RankingBoard<SLGSoldierEliminateRankItem>, SubEventCode::排行榜_SLG_杀敌);
};
struct 排行榜_帮派士兵排行 : RankingBoard<SLGFactionSoldierRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_帮派士兵排行, RankingBoard<SLGFactionSoldierRankItem>,
                            SubEventCode::排行榜_帮派士兵排行);
};
struct 排行榜_武将国服榜 : RankingBoard<HeroRankItem> {
    VESK_DERIVED_MESSAGE_AS(排行榜_武将国服榜, RankingBoard<HeroRankItem>, SubEventCode::排行榜_武将国服榜);
};

/// What the spending board would show is not settled: the client takes the answer and shows nothing of it.
struct 排行榜_消费榜 {
    VESK_MESSAGE(SubEventCode, 排行榜_消费榜);
};

}  // namespace push

namespace request {

struct 排行榜_等级排行榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_等级排行榜);
};
struct 排行榜_武将战力榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_武将战力榜);
};
struct 排行榜_个人联赛榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_个人联赛榜);
};
struct 排行榜_帮战积分榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_帮战积分榜);
};
struct 排行榜_通天塔排行榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_通天塔排行榜);
};
struct 排行榜_消费榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_消费榜);
};
struct 排行榜_VIP {
    VESK_MESSAGE(OperationEventCode, 排行榜_VIP);
};
struct 排行榜_SLG_城堡 {
    VESK_MESSAGE(OperationEventCode, 排行榜_SLG_城堡);
};
struct 排行榜_SLG_杀敌 {
    VESK_MESSAGE(OperationEventCode, 排行榜_SLG_杀敌);
};
struct 排行榜_帮派士兵排行 {
    VESK_MESSAGE(OperationEventCode, 排行榜_帮派士兵排行);
};
/// The national board of one general type.
struct 排行榜_武将国服榜 {
    VESK_MESSAGE(OperationEventCode, 排行榜_武将国服榜);
    VESK_FIELD(1, int16_t, AnimalId);
};

}  // namespace request
}  // namespace vesk
