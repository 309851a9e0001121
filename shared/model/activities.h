#pragma once

#include <map>

#include "shared/codes/activity_codes.h"
#include "shared/model/value_types.h"

// Activities, their rewards, NPC menus and story dialogues.

namespace vesk {

/// Counts by an id.
using Counters = std::map<int32_t, int32_t>;

/// A player's progress in one activity.
struct ActivityEntity : EntityBase {
    VESK_DERIVED_RECORD(ActivityEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, uint8_t, ActivityType);  ///< an id of the activity table
    VESK_FIELD(3, uint8_t, Score);
    VESK_FIELD(4, std::string, Tag1);
    VESK_FIELD(5, std::string, Tag2);
    ParameterTable Data;
};

/// A player's rewards for activity points.
struct ActivityReward {
    VESK_RECORD(ActivityReward);
    VESK_FIELD(1, ObjectId, Id);
    VESK_FIELD(2, uint8_t, TotalScore);  ///< activity points
    VESK_FIELD(81, bool, Reward1);       ///< whether each tier has been claimed
    VESK_FIELD(82, bool, Reward2);
    VESK_FIELD(83, bool, Reward3);
    VESK_FIELD(84, bool, Reward4);
    VESK_FIELD(85, bool, Reward5);
    VESK_FIELD(86, int16_t, ActiveDayAmount);
    VESK_FIELD(100, DateTime, RefreshAt, DateTime::Now());
};

struct ActivityPanelItem {
    VESK_RECORD(ActivityPanelItem);
    uint8_t ActivityId = 0;
    std::string Tag1;
    std::string Tag2;
    bool Available = false;
    std::string UnAvailableAlert;
    uint8_t Order = 0;
};

struct ActionItemModel {
    VESK_RECORD(ActionItemModel);
    uint8_t Code = 0;
    std::string Name;
};

struct DailyCheckinEntity : EntityBase {
    VESK_DERIVED_RECORD(DailyCheckinEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, std::vector<uint8_t>, CheckinList);  ///< the days signed in
    VESK_FIELD(3, bool, Milestone1);
    VESK_FIELD(4, bool, Milestone2);
    VESK_FIELD(5, DateTime, StartAt);
};

/// A player's lottery draws of one week.
struct LotteryEntity : EntityBase {
    VESK_DERIVED_RECORD(LotteryEntity, EntityBase);
    ObjectId OwnerId;
    int32_t PlayerId = 0;
    std::string PlayerName;
    int32_t WeekOfYear = 0;
    int32_t Year = 0;
    int32_t SingleAmount = 0;
    int32_t TenAmount = 0;
    int32_t TotalAmount = 0;
    bool Step1Received = false;
    bool Step2Received = false;
    bool Step3Received = false;
    bool Step4Received = false;
    bool Step5Received = false;
    bool Step6Received = false;
    bool Step7Received = false;
    DateTime CreatedAt;
    DateTime UpdatedAt;
};

struct LotteryExchangeEntity : EntityBase {
    VESK_DERIVED_RECORD(LotteryExchangeEntity, EntityBase);
    VESK_FIELD(1, ObjectId, OwnerId);
    VESK_FIELD(2, int32_t, ExchangeScore);
    VESK_FIELD(3, Counters, ExchangeCount);  ///< by exchange row
};

/// One prize in the list of winners.
struct LotteryLogEntity : EntityBase {
    VESK_DERIVED_RECORD(LotteryLogEntity, EntityBase);
    ObjectId OwnerId;
    int32_t PlayerId = 0;
    std::string PlayerName;
    std::string ServerName;
    int32_t ServerId = 0;
    std::string Log;
    int32_t ItemId = 0;
    DateTime CreatedAt;
};

struct MonthCardEntity : EntityBase {
    VESK_DERIVED_RECORD(MonthCardEntity, EntityBase);
    int32_t PlayerId = 0;
    std::string PlayerName;
    uint8_t Stage = 0;
    int32_t Score = 0;
    DateTime ExpireAt = DateTime::Now();
    ObjectId RefId;  ///< the referring player
    int32_t RefPlayerId = 0;
    std::string RefPlayerName;
    DateTime CreatedAt = ExpireAt;
    DateTime UpdatedAt = ExpireAt;
    int32_t NewVersionAmount = 0;
};

/// One reward of the welfare fund.
struct LevelUpAwardItemContract {
    VESK_RECORD(LevelUpAwardItemContract);
    VESK_FIELD(1, int32_t, Level);
    VESK_FIELD(2, int32_t, Crystal);
    VESK_FIELD(3, TotalPayItemStatus, Status);
};

struct NpcMenuItem {
    VESK_RECORD(NpcMenuItem);
    VESK_FIELD(1, uint8_t, ActivityTypeId);
    VESK_FIELD(2, std::string, Title);
    VESK_FIELD(3, uint8_t, Code);  ///< the action within the activity
    bool ForceShow = false;
};

/// One line of a dialogue. The dialogue push does not use these codes: its lines have keys 1 and 2.
struct StoryDialogItem {
    VESK_RECORD(StoryDialogItem);
    VESK_FIELD(2, std::string, Content);
    VESK_FIELD(3, bool, IsSelf);  ///< the player's side speaks
};

struct TaskBarEntity {
    VESK_RECORD(TaskBarEntity);
    VESK_FIELD(1, uint8_t, Id);
    VESK_FIELD(2, uint8_t, Code);
    VESK_FIELD(3, std::string, Title);
    VESK_FIELD(4, std::string, Content);
};

struct MileStoneEntity : EntityBase {
    VESK_DERIVED_RECORD(MileStoneEntity, EntityBase);
    VESK_FIELD(4, bool, DayFreeRecruitment);
    VESK_FIELD(5, bool, RefAward);
    VESK_FIELD(6, std::vector<int16_t>, SingleAwardList);
    VESK_FIELD(100, DateTime, RefreshAt, DateTime::Now());
    Counters MileStoneDictionary;  ///< by MileStoneType
};

}  // namespace vesk
