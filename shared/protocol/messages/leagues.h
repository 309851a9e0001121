#pragma once

#include <optional>
#include <vector>

#include "shared/model/battles.h"
#include "shared/protocol/message_contract.h"

// The ranked match and the ladder: open the page, challenge or match, and see the ranks that the battles made.

namespace vesk {

/// A challenger of the ranked season.
struct LeagueEntityRow {
    VESK_RECORD(LeagueEntityRow);
    VESK_FIELD(0, ObjectId, LeagueMemberId);
    VESK_FIELD(1, int16_t, Score);
    VESK_FIELD(2, ObjectId, ActorId);
    VESK_FIELD(3, std::string, ActorName);
    VESK_FIELD(4, int16_t, Season);
    VESK_FIELD(8, int16_t, Rank);
    VESK_FIELD(12, std::string, FactionName);
    VESK_FIELD(18, int32_t, Level);
};

/// A line of the personal league's table.
struct LeagueRankRow {
    VESK_RECORD(LeagueRankRow);
    VESK_FIELD(1, uint8_t, Rank);
    VESK_FIELD(2, std::string, PlayerName);
    VESK_FIELD(3, int16_t, Score);
};

/// More places than the page's board shows are not read.
using LeagueRanking = AtMost<LeagueRankRow, 200>;
/// More challengers, ladder lines or battles than their pages show are not read.
using LeagueChallengers = AtMost<LeagueEntityRow, 200>;
using LadderLines = AtMost<HighLadderRaceEntityContract, 200>;
using LadderBattles = AtMost<HighLadderBattleLogContract, 200>;

namespace push {

/// The personal league's page, which the activity menu's requests answer.
struct 个人联赛_页面数据 {
    VESK_MESSAGE(SubEventCode, 个人联赛_页面数据);
    VESK_FIELD(1, uint8_t, TodayAmount);
    VESK_FIELD(2, int16_t, RemainSeconds);
    VESK_FIELD(3, DateTime, EndDate);
    VESK_FIELD(4, bool, Matching);
    VESK_FIELD(5, uint8_t, Rank);
    VESK_FIELD(6, int16_t, Score);
    VESK_FIELD(7, LeagueRanking, Ranking);
};

/// The ranked page. A count that is absent stays as the page shows it.
struct 新联赛_挑战赛_参赛列表 {
    VESK_MESSAGE(SubEventCode, 新联赛_挑战赛_参赛列表);
    VESK_FIELD(1, LeagueChallengers, Challengers);
    VESK_FIELD(2, std::optional<int16_t>, RemainCount);
    VESK_FIELD(3, std::optional<int16_t>, MyRank);
    VESK_FIELD(4, std::optional<int16_t>, MyScore);
};

struct 天梯赛_刷新次数 {
    VESK_MESSAGE(SubEventCode, 天梯赛_刷新次数);
    VESK_FIELD(1, int32_t, RemainAmount);
    VESK_FIELD(2, int32_t, RemainBuyAmount);
    VESK_FIELD(3, int32_t, RemainBuyLimitAmount);
};

/// The player's own line: the push's table is the line itself.
struct 天梯赛_我的排名 : HighLadderRaceEntityContract {
    VESK_DERIVED_MESSAGE_AS(天梯赛_我的排名, HighLadderRaceEntityContract, SubEventCode::天梯赛_我的排名);
};

/// The ranking of one region. Regions count from 1 here.
struct 天梯赛_天梯排行 {
    VESK_MESSAGE(SubEventCode, 天梯赛_天梯排行);
    VESK_FIELD(1, LadderLines, Lines);
    VESK_FIELD(2, uint8_t, ShownRegion);
    VESK_FIELD(3, uint8_t, OwnRegion);
};

struct 天梯赛_战报列表 {
    VESK_MESSAGE(SubEventCode, 天梯赛_战报列表);
    VESK_FIELD(1, LadderBattles, Battles);
};

}  // namespace push

namespace request {

struct 新联赛_排位赛_打开面板 {
    VESK_MESSAGE(OperationEventCode, 新联赛_排位赛_打开面板);
};
struct 新联赛_排位赛_挑战开始 {
    VESK_MESSAGE(OperationEventCode, 新联赛_排位赛_挑战开始);
    VESK_FIELD(1, ObjectId, LeagueMemberId);
};
struct 新联赛_排位赛_关闭面板 {
    VESK_MESSAGE(OperationEventCode, 新联赛_排位赛_关闭面板);
};

struct 天梯赛_打开面板 {
    VESK_MESSAGE(OperationEventCode, 天梯赛_打开面板);
};
struct 天梯赛_匹配 {
    VESK_MESSAGE(OperationEventCode, 天梯赛_匹配);
};
struct 天梯赛_购买次数 {
    VESK_MESSAGE(OperationEventCode, 天梯赛_购买次数);
};
struct 天梯赛_查看大区排名 {
    VESK_MESSAGE(OperationEventCode, 天梯赛_查看大区排名);
    VESK_FIELD(1, uint8_t, Region);
};

}  // namespace request
}  // namespace vesk
