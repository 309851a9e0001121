#pragma once

#include <cstdint>
#include <string>

#include "shared/codes/social_codes.h"
#include "shared/codes/territory_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/items.h"
#include "shared/model/value_types.h"

namespace vesk {

/// A city that can be besieged.
struct CityObject {
    int16_t Id = 0;
    std::string Name, LeaderName, Desc;
    Vector Position;  ///< not in the workbook
    CityGroupTypeCode Group{};
    CityCategoryTypeCode Category{};
    std::string Icon;
    int32_t Score = 0;
    std::string AwardContent;
    MetaRow<PropObject> KeyProp;  ///< what it produces
    int32_t PropMakeSecond = 0;
    int32_t MaxPropAmount = 0;
    FactionNationType FactionNation{};
    int32_t 防守方武将数量 = 0;
    int32_t 武将最低战力 = 0, 武将最高战力 = 0;
    int32_t 进攻消耗粮食 = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// One level of a building of the player's castle.
struct SLGBuildingObject {
    int32_t Id = 0;
    uint8_t BuildingId = 0;  ///< the same at every level
    std::string Name;
    uint8_t OrderId = 0;
    std::string Desc;
    std::string GainDesc;
    std::string Sprite;
    uint8_t Level = 0;
    /// What it takes to reach this level.
    int32_t RequireGrain = 0, RequireWood = 0, RequireMine = 0, RequireIron = 0;
    int32_t Duration = 0;
    std::string RequireBuilding;
    uint8_t RequireBuildingLevel = 0;
    /// What it can make, if anything.
    std::string MakePropButtonName;
    MetaRow<PropObject> Prop;
    int32_t PropAmount = 0;
    int32_t MakePropTime = 0;
    std::string MakeAlert;
    int32_t MakeUseWood = 0, MakeUseGrain = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);

    static MetaRow<SLGBuildingObject> Find(uint8_t building_id, int level);
};

/// A post at the imperial court.
struct OfficialPositionObject {
    uint8_t Id = 0;
    std::string Name;
    OfficialPositionType Type{};
    std::string Desc;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
