/*
 * Fills activities, task rewards and achievements from their rows, each column read by its fixed
 * position. They differ in how they take a bad cell: a reward row catches the error and stays as
 * far as it was read, while the other two let it out, which ends the load of the workbook. Npcs
 * and props are found by name during the load, so their tables have to be filled first.
 */
#include "shared/meta/rows/activities.h"

#include <set>
#include <utility>

#include "shared/meta/meta_factory.h"
#include "shared/meta/row_reader.h"

namespace vesk {
namespace {

// Lays the weights end to end as inclusive ranges that start at 1: weights 10, 20 and 5 give 1 to
// 10, 11 to 30 and 31 to 35. A weight of 0 gives a range whose end lies below its start, so no
// number falls into it.
std::vector<WeightPropItem> WeightBands(const std::vector<RandomPropItem>& items) {
    std::vector<WeightPropItem> bands;
    int64_t total = 0;
    for (const RandomPropItem& item : items) {
        const int64_t start = total + 1;
        total += item.Weight;
        // The sum is kept in 64 bits, so that one past the 32-bit range is noticed here instead of
        // wrapping around.
        if (!std::in_range<int32_t>(start) || !std::in_range<int32_t>(total)) FailNumber(ToText(total));
        bands.push_back({item.Prop, static_cast<int32_t>(start), static_cast<int32_t>(total), item.Min, item.Max});
    }
    return bands;
}

/// The unknown achievement types that have been reported.
std::set<std::string>& aList() {
    // The initializer runs once, so the reset is registered once. After ResetMetaTables an unknown
    // type is reported again.
    static std::set<std::string> types = [] {
        OnResetMetaTables([] { aList().clear(); });
        return std::set<std::string>();
    }();
    return types;
}

}  // namespace

void ActivityObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Byte(0);
    Name = reader.Text(1);
    Desc = reader.Text(2);
    NumberLimit = reader.Text(3);
    Level = reader.Int(4);
    OpenTime = reader.Text(5);
    RewardString = reader.Text(6);
    Icon = reader.Text(7);
    IsCopy = reader.RequiredYes(8);
    reader.Text(9);  // the behaviour's name, which must be there
    Enable = reader.RequiredYes(10);
    // Null if no npc with this name is loaded; nothing is logged.
    Npc = MetaTable<NpcObject>::ByName(reader.Text(11));
    IsSingleActivity = reader.RequiredYes(12);
    MaxScore = reader.Byte(13);
    Order = reader.Byte(14);
    ShortDesc = reader.Text(15);
}

std::string ActivityObject::ToString() const {
    return Format("Id={0},Name={1}", Id, Name);
}

void ActivityAwardObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    try {
        Id = reader.ReadStreamInt(0);
        Name = reader.String(1);
        GroupName = Trim(reader.RequiredString(2));
        ProgressId = reader.ReadStreamInt(3);
        RandomMultiplePropList = MetaFactory::ParseRandomPropItem(reader.String(4), log);
        RandomSinglePropList = WeightBands(MetaFactory::ParseRandomPropItem(reader.String(5), log));
        CharacterExp = reader.ReadStreamInt(6);
        AnimalExp = reader.ReadStreamInt(7);
        AutoBind = reader.Yes(8);
    } catch (const WorkbookError&) {
        log("--- 解析任务奖励表失败 {0}", Id);
    }
}

void AchievementObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Short(0);
    const std::string type_name = reader.Text(1);
    // Qualified because inside this struct the plain name means the field.
    if (const auto type = MemberOf<vesk::AchievementType>(type_name)) {
        AchievementType = *type;
    } else if (aList().insert(type_name).second) {
        log("{0},", type_name);
    } else {
        return;
    }
    Desc = reader.Text(2);
    TargetAmount = reader.Int(3);
    Props = CommonTools::ParsePropList(reader.Text(4));
    Score = reader.Int(5);
    Order = reader.Int(6);
    GuideStr = reader.Text(7);
}

}  // namespace vesk
