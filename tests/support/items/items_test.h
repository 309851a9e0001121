/*
 * Fills the tables with a small set of rows that refer to each other, for tests of the item
 * screens. The base class comes first, then the props below are added as members, and last the
 * constructor's body adds the gains and the equipment that goes with them. Tests reach the props
 * through the members.
 */
#pragma once

#include "client/items/register.h"
#include "shared/meta/tables.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {

using Texts = std::vector<std::string>;

inline ObjectId Id(uint64_t number) {
    return ObjectId::FromNumber(number);
}

/// A line for each row of a list.
Texts Lines(const auto& list, auto describe) {
    Texts lines;
    for (const auto& row : list) lines.push_back(describe(*row));
    return lines;
}

/// A few items and gains, one of each kind that the screens tell apart.
struct ItemsTest : ScreenTest {
    /// The folders under test, whose screens rest on those of the items.
    explicit ItemsTest(std::initializer_list<void (*)()> registrations = {RegisterItems}) : ScreenTest(registrations) {
        // The three gains differ in what they leave out: the first has no `ShowType`, the second
        // has one, and the third lacks even a `Name`.
        const auto attack = tables.Add(GainObject{.Id = 1, .Name = "攻", .DisplayName = "伤害"});
        const auto luck = tables.Add(GainObject{.Id = 2, .Name = "暴", .ShowType = "百分比", .DisplayName = "暴击率"});
        tables.Add(GainObject{.Id = 3, .DisplayName = "未知"});

        SBObject weapon;
        // The type id 30 is the id of `sword`, as 40 below is that of `gourd`. Change them
        // together.
        weapon.PropTypeId = 30, weapon.Name = "青釭剑", weapon.Level = 3, weapon.Icon = "剑";
        weapon.Part = EquipmentPartTypeCode::武器;
        weapon.GainRanges = {{attack, 10, 100}};
        tables.Add(weapon);
        XQObject artifact;
        artifact.PropTypeId = 40, artifact.Name = "玉葫", artifact.Level = 2;
        artifact.Part = EquipmentPartTypeCode::项链;
        tables.Add(artifact);
        // Only the weapon's part gets a refine row; the artifact's part has none.
        tables.Add(RefineAttributeObject{
            .Id = 1, .Part = EquipmentPartTypeCode::武器, .RefineRanges = {{.Gain = luck, .HighMax = 500}}});
    }

    // The one prop here with an icon, a stack size and a source.
    const MetaRow<PropObject> herb = tables.Add(PropObject{.Id = 10,
                                                           .Name = "黄芪",
                                                           .Icon = "草药",
                                                           .Stack = 99,
                                                           .FunctionTypeName = "药品",
                                                           .FromItems = {{PropFromCode::抽奖, "抽奖券"}}});
    const MetaRow<PropObject> shard = tables.Add(PropObject{.Id = 20, .Name = "碎片", .FunctionTypeName = "武将碎片"});
    const MetaRow<PropObject> sword = tables.Add(PropObject{.Id = 30, .Name = "青釭剑13", .FunctionTypeName = "神兵"});
    const MetaRow<PropObject> gourd = tables.Add(PropObject{.Id = 40, .Name = "玉葫22", .FunctionTypeName = "仙器"});
    const MetaRow<PropObject> iron = tables.Add(PropObject{.Id = 50, .Name = "铁剑", .FunctionTypeName = "普通装备"});
    // Has the id 50 in common with `iron`, but lies in the table of another row type.
    const MetaRow<EquipmentObject> iron_sword = tables.Add(EquipmentObject{
        .Id = 50, .Name = "铁剑", .Level = 1, .AnimalBaseGain = {{1, 12}, {9, 1}}, .PlayerBaseGain = {{1, 18}}});
};

}  // namespace vesk::test
