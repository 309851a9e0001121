/*
 * Shared fixture for the treasure screens: it registers the items and screens, fills the tables
 * with weapons, artifacts and two gains, and offers helpers that build pushed entries and flatten
 * a list for comparison. Each treasure needs two rows with the same type id, a general item row
 * and a row of its own kind that holds level and icon.
 */
#pragma once

#include "client/items/register.h"
#include "client/items/rows/ui_state.h"
#include "client/screens/generals/equipment/treasure_register.h"
#include "shared/meta/rows/items.h"
#include "shared/meta/rows/treasures.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

/// Two chains of divine weapons and artifacts, levels 1 to 6: item id 15000 (or 20000) + 10 × chain + level. Chain 1
/// of each is plain, chain 2 of the weapons another kind.
struct TreasureTest : ScreenTest {
    TreasureTest() : ScreenTest({RegisterItems, RegisterTreasureScreens}) {
        for (int16_t level = 1; level <= 6; ++level) {
            Weapon(10 + level, "青釭剑", level, EquipmentEnv::普通);
            Artifact(10 + level, "八卦羽扇", level);
        }
        // Chain 2 has only these two levels, with a different Env from chain 1.
        Weapon(25, "问鼎剑", 5, EquipmentEnv::天梯套装);
        Weapon(24, "问鼎剑", 4, EquipmentEnv::天梯套装);
        tables.Add(GainObject{.Id = 1, .Name = "伤害"});
        // A percentage is stored in hundredths: 250 is shown as 2.5%.
        tables.Add(GainObject{.Id = 2, .Name = "暴击率", .ShowType = "百分比"});
    }

    void Weapon(int16_t id, const std::string& name, int16_t level, EquipmentEnv env) {
        tables.Add(
            PropObject{.Id = static_cast<int16_t>(15000 + id), .Name = name, .Stack = 1, .FunctionTypeName = "神兵"});
        tables.Add(SBObject{{.PropTypeId = static_cast<int16_t>(15000 + id),
                             .Name = name,
                             .Level = static_cast<uint8_t>(level),
                             .Icon = "剑" + std::to_string(level),
                             .Env = env}});
    }
    void Artifact(int16_t id, const std::string& name, int16_t level) {
        tables.Add(
            PropObject{.Id = static_cast<int16_t>(20000 + id), .Name = name, .Stack = 1, .FunctionTypeName = "仙器"});
        tables.Add(XQObject{{.PropTypeId = static_cast<int16_t>(20000 + id),
                             .Name = name,
                             .Level = static_cast<uint8_t>(level),
                             .Icon = "羽扇" + std::to_string(level)}});
    }

    /// An entry of a list or of the candidates: item, type, bound.
    static Value Entry(int id, int16_t type, bool bound = false) {
        // The type stays an int16_t, as pushed values carry their type.
        return ParameterTable{{1, ObjectId::FromNumber(id)}, {2, type}, {3, bound}};
    }
    static ObjectId Id(int id) { return ObjectId::FromNumber(id); }
    template <class List>
    static std::vector<std::string> Names(const List& list) {
        std::vector<std::string> names;
        // The star marks the selected row, so one comparison checks order, labels and selection
        // together. Labels come from the level, as in 四级神兵, not from the table's name.
        for (const auto& row : list) names.push_back(*row->Label + (row->Selected ? "*" : ""));
        return names;
    }
};

}  // namespace vesk::test
