/*
 * Loads the character screen over a few table rows, plays server pushes into it and compares the
 * shown text and the requests sent back. A record push, 110, carries numbered fields that the
 * screen turns into names, bars, skills and gains; others bring worn parts, skins, health and
 * statistics. Requests pile up in the server until Take() empties it, so a test that compares them
 * has to know what was sent since the last Take(). Later pushes in a test build on the state the
 * earlier ones left.
 */
#include "client/screens/character/character.h"

#include "client/items/general_bag.h"
#include "client/items/instance_dialog.h"
#include "client/items/rows/ui_state.h"
#include "client/screens/character/register.h"
#include "client/world/hud/attribute_tip.h"
#include "client/world/hud/register.h"
#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

using Op = OperationEventCode;
using Se = SubEventCode;

// Hp stays at 90 whatever maximum is asked for, so a maximum of 120 makes a health bar of 0.75.
CreatureAttribute Attributes(int32_t hp_max, int32_t ap, int32_t sp) {
    return {.Hp = 90, .HpMax = hp_max, .Mp = 30, .MpMax = 60, .Ap = ap, .Sp = sp, .Df = 7, .Mf = 8};
}

struct CharacterTest : ItemsTest {
    // The members below, the loaded screen included, are built before this body, so Take() drops
    // whatever loading sent and each test starts with an empty queue.
    CharacterTest() : ItemsTest({RegisterItems, RegisterHud, RegisterCharacter}) { server.Take(); }

    void PushRecord(ParameterTable record) { server.Push(Se{110}, std::move(record)); }
    /// The names of the listed skills.
    static Texts Spells(const ObservableList<AnimalSpellViewModel>& spells) {
        return Lines(spells, [](auto& spell) { return Format("{0}:{1}", spell.SpellName, spell.Level); });
    }
    Requests Reopen() {
        screen.View->Hide(true);
        server.Take();
        screen.View->Show(true);
        return server.Take();
    }

    // Member order matters: the class rows refer to the model and skill rows, which must be there
    // first, and the screen is loaded last so that it finds the tables filled.
    const MetaRow<ModelObject> figure = tables.Add(ModelObject{.Id = 7, .Name = "男刺客"});
    const MetaRow<ModelObject> skin = tables.Add(ModelObject{.Id = 8, .Name = "夜行刺客"});
    const MetaRow<SpellObject> sweep =
        tables.Add(SpellObject{.Id = 1, .Name = "横扫", .Icon = "刀", .Level3 = "三级横扫"});
    const MetaRow<SpellObject> cleave = tables.Add(SpellObject{.Id = 2, .Name = "开山", .Level3 = "三级开山"});
    const MetaRow<SpellObject> fire = tables.Add(SpellObject{.Id = 3, .Name = "烈火", .Level2 = "二级烈火"});
    const MetaRow<CharacterObject> rogue = tables.Add(
        CharacterObject{.Id = 1, .Race = RaceTypeCode::刺客, .ModelMeta = figure, .Skill1 = sweep, .Skill2 = cleave});
    const MetaRow<EquipmentObject> sword_row =
        tables.Add(EquipmentObject{.Id = 101, .Name = "铁剑", .Level = 1, .Part = EquipmentPartTypeCode::武器});
    // Has no model and no second skill, for the tests of what the screen does without them.
    const MetaRow<CharacterObject> mage =
        tables.Add(CharacterObject{.Id = 3, .Race = RaceTypeCode::法师, .Skill1 = fire});

    视图_角色& screen = Load<视图_角色>();
};

TEST_F(CharacterTest, ShowingAsksAgainWithTheTimeOfTheLastRecord) {
    const DateTime never(1970, 1, 1);
    // Before a record has brought a time the epoch is sent. The third request carries no time at
    // all.
    EXPECT_EQ(Reopen(), (Requests{Request(Op{110}, {{1, never}}), Request(Op{111}, {{1, never}}), Request(Op{1132})}));
    const DateTime updated = DateTime::Today();
    PushRecord({{16, updated}});
    PushRecord({{5, 3}});  // a record without its time keeps the one before
    EXPECT_EQ(Reopen(),
              (Requests{Request(Op{110}, {{1, updated}}), Request(Op{111}, {{1, updated}}), Request(Op{1132})}));
}

TEST_F(CharacterTest, TheRecordFillsTheScreen) {
    PushRecord({{0, Id(5)},
                {3, "李<b>白"},
                {4, uint8_t{1}},
                {5, 30},
                {6, int64_t{50}},
                {7, int64_t{200}},
                {11, List{IntItem{1, 12}, IntItem{3, 5}, IntItem{9, 1}, IntItem{2, 150}}},
                {13, Attributes(120, 40, 20)},
                {20, 800},
                {22, 900},
                {26, List{ByteItem{3, 2}, ByteItem{99, 1}}},
                {31, uint8_t{1}},
                {35, int16_t{8}}});
    EXPECT_EQ(screen.PlayerName, "李<b>白");
    EXPECT_EQ(*GameManager::PlayerName, "李<b>白");
    EXPECT_EQ(screen.PlayerTitle, "未装备称谓");
    EXPECT_TRUE(screen.ShowUpStage);
    EXPECT_EQ(screen.LevelText, "1转 30级");
    // Experience is 50 of 200 and health 90 of 120. Fields 22 and 20 hold the total and the
    // player's own power, in that order.
    EXPECT_EQ(Format("{0} {1} {2} {3}", screen.ExpProgress, screen.HpProgress, screen.TotalPower, screen.PlayerPower),
              "0.25 0.75 900 800");
    EXPECT_EQ(screen.ModelName, "夜行刺客");
    EXPECT_EQ(screen.Race, RaceTypeCode::战士) << "a rogue is shown as a warrior";
    // The record has no level for the class skills, and they list at 5 while Spell1Desc shows the
    // Level3 text. A talent goes by the level sent with it, so 2 picks the Level2 text.
    EXPECT_EQ(Spells(screen.Skills.FixSpells), (Texts{"横扫:5", "开山:5"}));
    EXPECT_EQ(screen.Spell1Desc, "三级横扫");
    EXPECT_EQ(Spells(screen.Skills.RandomSpells), Texts{"烈火:2"}) << "a talent without its row is skipped";
    EXPECT_EQ(screen.Skills.RandomSpells[0]->SpellDesc, "二级烈火");
    // Of the four gains sent, 3 and 9 give no line here. Gain 2 counts hundredths of a percent, so
    // 150 reads as 1.5%.
    EXPECT_EQ(Lines(screen.GainList, [](auto& gain) { return *gain.Name + *gain.GainValue; }),
              (Texts{"伤害+12", "暴击率+1.5%"}));

    // A field left out is not treated alike everywhere: the level falls to 0, talents and gains
    // are emptied and the model goes back to the class's own, but the attributes stay as they
    // were.
    PushRecord({{4, uint8_t{1}}, {23, "骁骑"}, {31, uint8_t{2}}});
    EXPECT_EQ(screen.PlayerTitle, "骁骑");
    EXPECT_EQ(screen.LevelText, "2转 0级");
    EXPECT_FALSE(screen.ShowUpStage);
    EXPECT_EQ(screen.ModelName, "男刺客") << "without a skin, the class's own";
    EXPECT_TRUE(screen.Skills.RandomSpells.empty() && screen.GainList.empty());
    EXPECT_EQ(screen.HpMax, 120) << "a record without attributes keeps them";
}

TEST_F(CharacterTest, PortraitListsOneClassSkillAndAMissingRowChangesNothing) {
    device.orientation = Orientation::Portrait;
    PushRecord({{4, uint8_t{1}}});
    EXPECT_EQ(Spells(screen.Skills.FixSpells), Texts{"开山:5"}) << "not a mage: the second";
    PushRecord({{4, uint8_t{3}}});
    EXPECT_EQ(Spells(screen.Skills.FixSpells), Texts{"烈火:5"}) << "a mage: the first";
    EXPECT_EQ(screen.ModelName, "") << "a class without a model shows none";
    EXPECT_EQ(screen.Spell2Name, "");

    device.orientation = Orientation::Landscape;
    PushRecord({{4, uint8_t{3}}});
    EXPECT_EQ(Spells(screen.Skills.FixSpells), Texts{"烈火:5"}) << "a missing skill is skipped";
    PushRecord({{4, uint8_t{1}}, {35, int16_t{8}}});
    // There is no class 9. The names set by the record before stay, but the list of class skills
    // is emptied, so not all of the screen stands still.
    PushRecord({{4, uint8_t{9}}});
    EXPECT_TRUE(screen.Skills.FixSpells.empty());
    EXPECT_EQ(Format("{0} {1}", screen.ModelName, screen.Spell1Name), "夜行刺客 横扫");
}

// The first record sets the baseline and is not announced. The second takes Ap from 40 to 25 and
// HpMax from 120 to 135, which gives -15 and +15; the push with a maximum of 140 is measured
// against that 135 and gives +5. Sp, unchanged at 20, and Hp, which drops from 90 to 10, add no
// line.
TEST_F(CharacterTest, OnlyLaterChangesOfTheAttributesAreAnnounced) {
    PushRecord({{13, Attributes(120, 40, 20)}});
    server.Push(Se{117}, {{1, int64_t{1}}, {2, int64_t{0}}});
    EXPECT_EQ(screen.ExpProgress, 0) << "a bar without a maximum is empty";
    PushRecord({{13, Attributes(135, 25, 20)}});
    server.Push(Se{1115}, {{1, 10}, {2, 140}});
    StepSeconds(1);
    EXPECT_EQ(Lines(视图_属性提升提示::Instance->ItemViewModel,
                    [](auto& line) { return *line.TitleString + *line.ValueString; }),
              (Texts{"<color=orange>角色</color>伤害-15", "<color=orange>角色</color>血量+15",
                     "<color=orange>角色</color>血量+5"}));
    EXPECT_EQ(screen.Hp, 10);
}

TEST_F(CharacterTest, WornPartsShowInEachMode) {
    tables.Add(EquipmentObject{.Id = 51, .Name = "金甲", .Level = 2, .Part = EquipmentPartTypeCode::衣服});
    const auto part = [](EquipmentPartTypeCode code, uint8_t level, int16_t weapon) {
        return ParameterTable{{1, code}, {2, level}, {3, weapon}, {4, int16_t{0}}, {31, weapon != 0}, {41, false}};
    };
    using enum EquipmentPartTypeCode;
    server.Push(Se{111}, {{1, List{part(武器, 1, 30), part(衣服, 2, 0), part(护腿, 7, 0), part(Nil, 1, 0)}}});
    const auto shown = [&] {
        return Lines(screen.Equipment.EquipmentList, [](auto& row) { return row.Ready ? *row.Name : "-"; });
    };
    // A row is found by part and level together: the weapon at 1 and the clothes at 2 have one,
    // the leg guards at 7 do not, and a Nil part takes no slot.
    EXPECT_EQ(shown(), (Texts{"铁剑", "-", "金甲", "-", "-"}));
    screen.Equipment.切换神兵按钮.Execute();
    EXPECT_EQ(shown(), (Texts{"青釭剑", "-", "-", "-", "-"}));
    screen.Equipment.切换普通装备按钮.Execute();
    // This list names only the clothes, yet the weapon's slot is cleared too: a push replaces the
    // whole set and does not add to it.
    server.Push(Se{111}, {{1, List{part(衣服, 3, 0)}}});
    EXPECT_EQ(shown(), (Texts{"-", "-", "-", "-", "-"})) << "a level without its row stays reset";
}

TEST_F(CharacterTest, APartOpensItsUpgradeItsPieceOrThePicker) {
    std::vector<std::string> pickers;
    // The picker opens on a later frame; each opening is read and closed again.
    const auto picked = [&] {
        StepUntil([] { return 视图_武将背包::Instance && 视图_武将背包::Instance->IsVisible(); });
        视图_武将背包& picker = *视图_武将背包::Instance;
        pickers.push_back(Format("{0}|{1}|{2}", *picker.Title1, *picker.Title2, picker.AnimalId.IsEmpty()));
        // Left visible, it would satisfy the next wait before the second opening had happened.
        picker.View->Hide(/*instant=*/true);
    };
    // The name contains markup so the expected titles can prove that it is shown as literal text
    // and does not colour the rest.
    HeroIdentity::HeroName = "<color=red>";
    server.Push(
        Se{111},
        {{1, List{ParameterTable{{1, EquipmentPartTypeCode::武器}, {2, uint8_t{1}}, {3, int16_t{30}}, {31, true}}}}});
    server.Take();

    screen.Equipment.武器->ClickCommand.Execute();
    EXPECT_EQ(static_cast<MetaRow<EquipmentObject>&>(UiState::SelectedPlayerEquipment), sword_row);
    EXPECT_EQ(server.Take(), Requests{}) << "in the plain mode, the upgrade screen's node opens";

    screen.Equipment.切换神兵按钮.Execute();
    screen.Equipment.武器->ClickCommand.Execute();
    视图_道具实例详情& dialog = *视图_道具实例详情::Instance;
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.EquipmentName, "青釭剑");
    dialog.卸下Action(EquipmentPartTypeCode::武器);
    screen.Equipment.项链->ClickCommand.Execute();
    picked();
    screen.Equipment.切换仙器按钮.Execute();
    screen.Equipment.项链->ClickCommand.Execute();
    picked();
    // The last two requests belong to the two clicks on the necklace: field 2 is 1 for 神兵 and 2
    // for 仙器, while field 3 stays 2, the part.
    EXPECT_EQ(server.Take(),
              (Requests{Request(Op{1130}, {{1, uint8_t{1}}, {2, uint8_t{1}}}), Request(Op{1118}, {{1, uint8_t{1}}}),
                        Request(Op{111}, {{1, 123}}), Request(Op{146}, {{2, uint8_t{1}}, {3, uint8_t{2}}}),
                        Request(Op{146}, {{2, uint8_t{2}}, {3, uint8_t{2}}})}));
    EXPECT_EQ(pickers, (Texts{"角色<color=orange>" + Literal("<color=red>") +
                                  "</color>可用的|<color=orange>神兵</color> "
                                  "<color=orange>项链</color>|True",
                              "角色<color=orange>" + Literal("<color=red>") +
                                  "</color>可用的|<color=orange>仙器</color> "
                                  "<color=orange>项链</color>|True"}));
}

TEST_F(CharacterTest, SkinsAreListedDescribedBoughtAndWorn) {
    const auto skin_row = [](int16_t id, const char* name, bool owned, bool active) {
        return ParameterTable{{1, id}, {2, 880}, {3, "夜行"}, {4, name}, {5, owned}, {6, active}};
    };
    screen.Skins.LoadSkinList.Execute();
    EXPECT_EQ(Format("{0} {1}", screen.Skins.CurrentSkin->SkinName, screen.Skins.CurrentSkin->Price), "新皮肤1 888");
    server.Push(Se{1139}, {{1, List{skin_row(1001, "月下", true, false), skin_row(1002, "霓裳", false, false)}}});
    EXPECT_TRUE(std::ranges::none_of(screen.Skins.SkinItemList, [](auto& row) { return *row->Selected; }));
    EXPECT_TRUE(screen.Skins.SkinItemList[0]->CanWear);
    server.Push(Se{1139}, {{1, List{skin_row(1001, "月下", true, true), skin_row(1002, "霓裳", false, false)}}});
    EXPECT_TRUE(*screen.Skins.SkinItemList[0]->Selected);
    EXPECT_EQ(screen.Skins.SkinItemList[1]->Status, SkinStatus::未购买);

    server.Push(Se{1140}, {{1, int16_t{1002}},
                           {2, "霓裳羽衣"},
                           {3, "霓裳法师"},
                           {5, 880},
                           {8, List{IntItem{1, 20}, IntItem{3, 1}}},
                           {10, 1280}});
    EXPECT_EQ(Format("{0} {1} {2} {3}", screen.Skins.CurrentSkin->SkinName, screen.Skins.CurrentSkin->ModelName,
                     screen.Skins.CurrentSkin->ListPrice, screen.Skins.CurrentSkin->PvpGainList.size()),
              "霓裳羽衣 霓裳法师 1280 1");
    EXPECT_EQ(screen.Skins.SkinItemList[1]->SkinName, "霓裳羽衣");
    EXPECT_TRUE(screen.Skins.CurrentSkin->CanPurchase);
    EXPECT_FALSE(screen.Skins.CurrentSkin->CanWear);
    EXPECT_FALSE(screen.Skins.SkinItemList[0]->CanWear) << "worn already";
    screen.Skins.BuySkinCommand.Execute();
    screen.Skins.ActiveSkinCommand.Execute();
    // Details were asked for twice before they came: with id 0 while no skin was active, then with
    // 1001 once the second list marked it so. The last request goes out although CanWear is false
    // for 1002.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{1139}), Request(Op{1140}, {{1, int16_t{0}}}),
                                       Request(Op{1140}, {{1, int16_t{1001}}}), Request(Op{1141}, {{1, int16_t{1002}}}),
                                       Request(Op{1142}, {{1, int16_t{1002}}})}));
}

TEST_F(CharacterTest, TabsStatisticsAndTalentsNeedNoAnswer) {
    screen.ClickPageTab.Execute(2);
    EXPECT_EQ(screen.Skills.PageTab, AnimalPageTab::洗练技能);
    screen.ClickAnimalPageTab.Execute(7);
    EXPECT_EQ(screen.Skills.PageTab, AnimalPageTab::洗练技能) << "no such page";
    screen.Skills.切换天赋技能按钮.Execute();
    EXPECT_EQ(screen.Skills.PageTab, AnimalPageTab::天赋技能);

    server.Push(Se{1124}, {{2, 12}, {5, DateTime(2026, 3, 7, 10)}, {10, "洛阳"}});
    EXPECT_EQ(Format("{0} {1} {2}", screen.BattleAmount, screen.CreatedAt, screen.ServerName), "12 2026/3/7 洛阳");

    screen.激活天赋2.Execute();
    screen.开始洗练3.Execute();
    screen.保存新技能.Execute();
    // The number in 激活天赋2 travels as field 1, while the other two commands send bare requests.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{1126}, {{1, uint8_t{2}}}), Request(Op{1128}), Request(Op{1123})}));
}

}  // namespace
}  // namespace vesk::test
