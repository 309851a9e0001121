/*
 * Loads cities, castle buildings and court posts from fixed columns, and finds a building's row by
 * building and level. Items are resolved by name during the load, so the item table comes first.
 */
#include "shared/meta/rows/territory.h"

#include "shared/meta/row_reader.h"

namespace vesk {

void CityObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamShort(0);
    Name = reader.Text(1);
    LeaderName = reader.Text(2);
    Desc = reader.Text(3);
    Group = reader.Lenient<CityGroupTypeCode>(4);
    Category = reader.Lenient<CityCategoryTypeCode>(5);
    Score = reader.ReadStreamInt(6);
    Icon = reader.Text(7);
    AwardContent = reader.Text(8);
    KeyProp = MetaTable<PropObject>::ByName(reader.Text(9));
    // An unknown item is reported, yet the city still loads in full with a null `KeyProp`.
    if (!KeyProp) log("城池 道具错误 {0}", reader.Text(9));
    PropMakeSecond = reader.ReadStreamInt(10);
    MaxPropAmount = reader.ReadStreamInt(11);
    FactionNation = reader.Lenient<FactionNationType>(12);
    防守方武将数量 = reader.ReadStreamInt(13);
    武将最低战力 = reader.ReadStreamInt(14);
    武将最高战力 = reader.ReadStreamInt(15);
    进攻消耗粮食 = reader.ReadStreamInt(16);
}

void SLGBuildingObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamInt(0);
    BuildingId = reader.ReadStreamByte(1);
    Name = reader.Text(2);
    OrderId = reader.ReadStreamByte(3);
    Desc = reader.Text(4);
    GainDesc = reader.Text(5);
    Sprite = reader.Text(6);
    Level = reader.ReadStreamByte(7);
    RequireGrain = reader.ReadStreamInt(8);
    RequireWood = reader.ReadStreamInt(9);
    RequireMine = reader.ReadStreamInt(10);
    RequireIron = reader.ReadStreamInt(11);
    Duration = reader.ReadStreamInt(12);
    // The required building stays a name and is not looked up, so buildings may refer to rows that
    // load later.
    RequireBuilding = reader.Text(13);
    RequireBuildingLevel = reader.ReadStreamByte(14);
    MakePropButtonName = reader.Text(15);
    // A null item is not logged here, as a building need not make anything.
    Prop = MetaTable<PropObject>::ByName(reader.Text(16));
    PropAmount = reader.ReadStreamInt(17);
    MakePropTime = reader.ReadStreamInt(18);
    MakeAlert = reader.Text(19);
    MakeUseWood = reader.ReadStreamInt(20);
    MakeUseGrain = reader.ReadStreamInt(21);
}

// `Id` differs per level, so a lookup by building has to match the pair. Asking for the current
// level plus 1 gives the cost of the next upgrade, or null if no such row exists. `level` is an
// int, so 256 matches nothing instead of wrapping round to 0.
MetaRow<SLGBuildingObject> SLGBuildingObject::Find(uint8_t building_id, int level) {
    return MetaTable<SLGBuildingObject>::First(
        [&](const auto& row) { return row.BuildingId == building_id && row.Level == level; });
}

void OfficialPositionObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamByte(0);
    Name = reader.Text(1);
    Type = reader.Lenient<OfficialPositionType>(2);
    Desc = reader.Text(3);
}

}  // namespace vesk
