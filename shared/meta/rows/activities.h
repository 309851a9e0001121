#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/activity_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/random_items.h"
#include "shared/meta/rows/world.h"
#include "shared/model/value_types.h"

namespace vesk {

/// A recurring event, a daily task or a dungeon.
struct ActivityObject {
    uint8_t Id = 0;
    std::string Name;
    std::string Icon;
    std::string Desc;
    bool IsCopy = false;     ///< a dungeon
    std::any ComponentType;  ///< one of the server's behaviours, so empty here
    std::string NumberLimit;
    std::string OpenTime;
    std::vector<MetaRow<PropObject>> Rewards;  ///< not in the workbook
    std::string RewardString;
    bool Enable = false;
    MetaRow<NpcObject> Npc;
    bool IsSingleActivity = false;
    uint8_t MaxScore = 0;
    int32_t Level = 0;
    uint8_t Order = 0;
    std::string ShortDesc;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    std::string ToString() const;
};

/// The reward for one step of a task.
struct ActivityAwardObject {
    int32_t Id = 0;
    std::string Name;
    std::string GroupName;
    int32_t ProgressId = 0;
    int32_t CharacterExp = 0;
    int32_t AnimalExp = 0;
    std::vector<WeightPropItem> RandomSinglePropList;    ///< one of these is drawn
    std::vector<RandomPropItem> RandomMultiplePropList;  ///< all of these are given
    bool AutoBind = false;

    /// Nothing fails the row; after a bad cell it keeps what it has read.
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

struct AchievementObject {
    int32_t Id = 0;
    vesk::AchievementType AchievementType{};
    std::string Desc;
    int32_t TargetAmount = 0;
    std::vector<IntIntItem> Props;
    int32_t Score = 0;
    int32_t Order = 0;
    std::string GuideStr;

    /// An unknown type is reported once; further rows of that type keep only their id.
    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
