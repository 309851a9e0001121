/*
 * Tests the main generals screen with its panels for skills, training, equipment, formations and
 * skins. The list push (120) settles the selection, which asks for the detail (121) and the
 * equipment (128); their answers fill the panels, and the commands send requests that name the
 * selected general. The fixture opens the screen and keeps what that sent in opening, so a test
 * starts with no requests recorded and no general selected. Pushes are followed by a Step before
 * the results are read.
 */
#include "client/screens/generals/generals.h"

#include "client/items/general_bag.h"
#include "client/items/register.h"
#include "client/items/rows/ui_state.h"
#include "client/screens/generals/generals_register.h"
#include "client/screens/generals/recruitment_register.h"
#include "client/world/hud/attribute_tip.h"
#include "client/world/hud/register.h"
#include "shared/meta/rows/equipment.h"
#include "shared/meta/rows/spells.h"
#include "shared/meta/rows/treasures.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

using enum AnimalQualityTypeCode;

// Requests and pushes are numbered apart: as a request 1212 asks about a worn item, while
// SubEventCode 1212 delivers the detail of a skin. Skins are asked for with 1221 and 1222 but
// answered with 1211 and 1212.
constexpr OperationEventCode kList{120}, kDetail{121}, kEquipment{128}, kDelete{123}, kDecompose{144}, kStar{140},
    kAscend{1208}, kTrain{1207}, kActive{125}, kFollow{135}, kWorn{1212}, kFormation{1210}, kSkins{1221}, kSkin{1222},
    kBuy{1223}, kWear{1224}, kBag{146}, kGuide{3458}, kBalance{160};
const ObjectId kFirst = ObjectId::FromNumber(1), kSecond = ObjectId::FromNumber(2);

// The smallest usable record: id, type, name, level and, under key 30, the quality. Tests add
// further keys with Set. The integer types matter, because values are compared and read by type.
ParameterTable General(const ObjectId& id, int16_t type, std::string name, int32_t level = 10) {
    return {{0, id}, {1, type}, {2, std::move(name)}, {3, level}, {30, uint8_t{0}}};
}

struct GeneralsTest : ScreenTest {
    GeneralsTest() : ScreenTest({RegisterHud, RegisterItems, RegisterRecruitment, RegisterGeneralsScreen}) {
        tables.Add(SpellObject{.Id = 1, .Name = "青龙偃月", .Icon = "刀", .Level1 = "一", .Level2 = "二"});
        tables.Add(SpellObject{.Id = 2, .Name = "勇武", .Level1 = "勇一"});
        tables.Add(SpellObject{.Id = 101, .Name = "势如破竹", .Icon = "斩", .Level1 = "破一"});
        const auto model = tables.Add(ModelObject{.Id = 102, .Name = "关羽", .IconPrefab = "关羽头像"});
        tables.Add(ModelObject{.Id = 154, .Name = "青龙关羽", .IconPrefab = "青龙头像"});
        // Each star list gives skill 1 a different level, 3 in Star5, 4 in Star6 and 5 in Star7,
        // so the level shown tells which list was read. Stars 2 to 4 are left empty.
        tables.Add(AnimalObject{.Id = 2,
                                .AnimalName = "关羽",
                                .Country = CountryTypeCode::蜀,
                                .Quality = 名将,
                                .PrefabModel = model,
                                .Star0 = {{1, 1}},
                                .Star1 = {{1, 1}, {2, 1}},
                                .Star5 = {{1, 3}},
                                .Star6 = {{1, 4}},
                                .Star7 = {{1, 5}}});
        // No model, and a skill that the table lacks.
        tables.Add(AnimalObject{.Id = 3, .AnimalName = "无相", .Quality = 神将, .Star0 = {{99, 1}}});
        tables.Add(GainObject{.Id = 1, .ShowType = "百分比", .DisplayName = "伤害加成"});
        tables.Add(GainObject{.Id = 9, .DisplayName = "未知"});
        OpenNode("武将", "武将");
        // The show ends a few frames later, and asks for the guide.
        Step(10);
        opening = server.Take();
    }

    void PushList(std::vector<Value> generals) {
        server.Push(SubEventCode{120}, {{1, List(std::move(generals))}});
        Step();
    }
    void PushDetail(ParameterTable record) {
        server.Push(SubEventCode{121}, std::move(record));
        Step();
    }
    /// Two generals, the first selected; what that asked for is taken.
    void SelectFirst() {
        PushList({General(kFirst, 2, "关羽"), General(kSecond, 3, "无相")});
        server.Take();
    }

    // Members initialise before the constructor's body runs, so the screen is loaded before the
    // tables are filled and before its node is opened.
    视图_武将& screen = Load<视图_武将>();
    Requests opening;
};

TEST_F(GeneralsTest, AShowAsksForTheListAndTheListKeepsOrMakesTheSelection) {
    // Opening asks for the list from key 1 = 0 and for the guide, but for no detail, as nobody is
    // selected yet.
    EXPECT_THAT(opening, testing::Contains(Request(kList, {{1, 0}})));
    EXPECT_THAT(opening, testing::Contains(Request(kGuide, {{1, int16_t{200}}})));
    EXPECT_EQ(
        std::ranges::count_if(
            opening, [](const OperationRequest& request) { return request.Parameters[255] == Value(int16_t{121}); }),
        0);
    PushList({General(kFirst, 2, "关羽"), General(kSecond, 3, "无相")});
    EXPECT_EQ(server.Take(), (Requests{Request(kDetail, {{1, kFirst}}), Request(kEquipment, {{1, kFirst}})}));
    EXPECT_EQ(*UiState::SelectedAnimal, screen.ViewModelList[0]);

    screen.ViewModelList[1]->ClickCommand.Execute();
    screen.View->Hide(/*instant=*/true);
    screen.View->Show(/*instant=*/true);
    Step(10);
    // The same general, wherever it now stands.
    PushList({General(kFirst, 2, "关羽"), General(kSecond, 3, "无相")});
    const Requests again{Request(kDetail, {{1, kSecond}}), Request(kEquipment, {{1, kSecond}})};
    // The detail and equipment pair is asked three times: by the tap, by the new show, which also
    // asks for the list and the balance, and by the list push. The guide request comes between the
    // last two, because the show ends some frames after it starts.
    Requests expected = again;
    expected.push_back(Request(kList, {{1, 0}}));
    expected.push_back(Request(kBalance, {}));  // the silver that pays for training
    expected.insert(expected.end(), again.begin(), again.end());
    expected.push_back(Request(kGuide, {{1, int16_t{200}}}));
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(server.Take(), expected);
    EXPECT_TRUE(screen.ViewModelList[1]->Selected);

    // Gone from the list: it stays selected, and nothing is asked.
    PushList({General(kFirst, 2, "关羽")});
    EXPECT_EQ(server.Take(), Requests{});
    // The selection is kept by id and does not need a row in the list.
    EXPECT_EQ(screen.SelectedRow()->Id, kSecond);
}

TEST_F(GeneralsTest, RemovalSelectsTheFirstAndTheLastLeavesNothing) {
    SelectFirst();
    screen.ViewModelList[1]->ClickCommand.Execute();
    server.Push(SubEventCode{123}, {{1, kSecond}});
    Step();
    // The first pair comes from the tap, the second from the removal, which moves the selection to
    // the remaining general.
    EXPECT_EQ(server.Take(), (Requests{Request(kDetail, {{1, kSecond}}), Request(kEquipment, {{1, kSecond}}),
                                       Request(kDetail, {{1, kFirst}}), Request(kEquipment, {{1, kFirst}})}));
    server.Push(SubEventCode{123}, {{1, kFirst}});
    Step();
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_FALSE(screen.HasSelection);
    // The commands can still be executed with nobody selected; they just send nothing.
    screen.武将升星.Execute();
    screen.SetAnimalActive.Execute(true);
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(GeneralsTest, ActionsNameTheSelectedGeneralAndNothingWithoutOne) {
    server.Take();
    // The order matters: the expected requests below are listed in the same order. The empty
    // braces stand for commands without an argument.
    const std::vector<std::pair<Command*, BoundValue>> actions = {
        {&screen.删除武将, {}},          {&screen.献祭武将, {}},          {&screen.武将升星, {}},
        {&screen.武将飞升_神将, {}},     {&screen.武将飞升_仙将, {}},     {&screen.修炼_物理免伤, {}},
        {&screen.SetAnimalActive, true}, {&screen.SetAnimalFollow, false}};
    // First pass, with nobody selected. The reroll and the experience command are tried only here.
    for (const auto& [action, argument] : actions) action->Execute(argument);
    screen.Skills.点击洗练技能按钮.Execute();
    screen.添加经验值.Execute();
    EXPECT_EQ(server.Take(), Requests{});

    SelectFirst();
    for (const auto& [action, argument] : actions) action->Execute(argument);
    EXPECT_EQ(
        server.Take(),
        (Requests{Request(kDelete, {{1, kFirst}}), Request(kDecompose, {{1, kFirst}}), Request(kStar, {{1, kFirst}}),
                  Request(kAscend, {{1, kFirst}, {2, uint8_t{1}}}), Request(kAscend, {{1, kFirst}, {2, uint8_t{4}}}),
                  Request(kTrain, {{1, kFirst}, {2, uint8_t{28}}}), Request(kActive, {{1, kFirst}, {2, true}}),
                  Request(kFollow, {{1, kFirst}, {2, false}})}));
}

TEST_F(GeneralsTest, TrainingSaysWhatTheNextLevelCostsAgainstTheSilverHeld) {
    SelectFirst();
    ASSERT_EQ(screen.TrainingList.size(), 5u);
    EXPECT_EQ(*screen.HeldText, "");  // no balance yet: nothing is claimed
    // The next level costs 1,000 times its number: level 0 asks 1,000, level 1 asks 2,000 and
    // level 2 asks 3,000.
    EXPECT_EQ(*screen.TrainingList[0]->CostText, "1,000 银币");

    server.Push(SubEventCode{160}, {{1, int64_t{2500}}});
    ParameterTable record = General(kFirst, 2, "关羽");
    // Keys 25 to 28 of the record hold the training levels, and the same numbers name the
    // attribute in the training request. Key 28 is not set here, so 物理免伤 counts as level 0.
    record.Set(25, uint8_t{1});   // 气血
    record.Set(26, uint8_t{2});   // 速度: 3,000 is more than is held
    record.Set(27, uint8_t{10});  // 伤害: trained to the top
    PushDetail(record);
    EXPECT_EQ(*screen.HeldText, "2,500 银币");
    struct Row {
        std::string name, level, cost;
        bool affordable, enabled;
    };
    // A lack of silver only clears Affordable; the button stays enabled. Level 10 disables it, and
    // as there is no cost left to meet, the row counts as affordable.
    const Row rows[] = {{"气血", "修炼等级 1/10", "2,000 银币", true, true},
                        {"速度", "修炼等级 2/10", "3,000 银币", false, true},
                        {"伤害", "修炼等级 10/10", "已修满", true, false},
                        {"物理免伤", "修炼等级 0/10", "1,000 银币", true, true}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = *screen.TrainingList[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(std::tuple(*row.Name, *row.LevelText, *row.CostText, *row.Affordable, row.ClickCommand.CanExecute()),
                  std::tuple(rows[i].name, rows[i].level, rows[i].cost, rows[i].affordable, rows[i].enabled));
    }

    server.Take();
    screen.TrainingList[1]->ClickCommand.Execute();
    // The row that costs more than is held still sends its request, with 26 for 速度.
    EXPECT_EQ(server.Take(), Requests{Request(kTrain, {{1, kFirst}, {2, uint8_t{26}}})});
}

TEST_F(GeneralsTest, TheStarAndTheQualitiesDecideWhatIsOfferedAndWhichSkillsShow) {
    struct Case {
        uint8_t star;
        int16_t type;
        AnimalQualityTypeCode quality;
        bool star_up, to_6, to_7;
        std::vector<int32_t> fixed_levels;
    };
    // Below star 5 only a further star is offered. From star 5 on it is the quality that decides:
    // 名将 may go to 6, 神将 to 7, the others nowhere. The skills of a five-star general come from
    // Star6 for 神将, Star7 for 仙将 and Star5 otherwise. Type 3 has no such lists and shows none.
    const Case cases[] = {
        {4, 2, 名将, true, false, false, {}},  // the table has no fourth star's skills
        {1, 2, 名将, true, false, false, {1, 1}},   {5, 2, 名将, false, true, false, {3}},
        {5, 2, 神将, false, false, true, {4}},      {5, 2, 仙将, false, false, false, {5}},
        {5, 2, 封侯神将, false, false, false, {3}}, {5, 3, 神将, false, false, true, {}},
        {6, 2, 名将, false, true, false, {}},  // past the fifth star only the quality counts
    };
    for (const Case& each : cases) {
        ParameterTable record = General(kFirst, each.type, "甲");
        record.Set(10, each.star);
        record.Set(30, static_cast<uint8_t>(each.quality));
        // Key 20 is compared with key 21: star 4 gives 4 against 5, not enough, while stars 5 and
        // 6 give 5 and 6, which are.
        record.Set(20, int32_t{each.star});  // fragments: enough for the next star from star 5 on
        record.Set(21, int32_t{5});
        // The detail fills the screen although no list was pushed and nobody is selected.
        PushDetail(record);
        SCOPED_TRACE(testing::Message() << int{each.star} << " " << each.type << " " << EnumName(each.quality));
        EXPECT_EQ(std::tuple(*screen.CanUpStar, *screen.CanUpQuality6, *screen.CanUpQuality7),
                  std::tuple(each.star_up, each.to_6, each.to_7));
        std::vector<int32_t> levels;
        for (const auto& spell : screen.Skills.FixSpells) levels.push_back(spell->Level);
        EXPECT_EQ(levels, each.fixed_levels);
        EXPECT_FLOAT_EQ(*screen.阵营加成, 33.0f);
        EXPECT_EQ(*screen.EnoughFragments, each.star >= 5);
    }
}

TEST_F(GeneralsTest, ADetailShowsWhatTheTablesHaveAndSkipsWhatTheyLack) {
    ParameterTable record = General(kFirst, 2, "关羽");
    // Skill 77 has no table row, so only 101 is shown.
    record.Set(14, std::vector<ByteItem>{{101, 2}, {77, 1}});
    // Only gain 1 gets a row: 44 is not in the table, and 9 is there but is left out as well. 150
    // of a percentage gain reads +1.5%.
    record.Set(12, std::vector<IntItem>{{1, 150}, {9, 5}, {44, 5}});
    // Key 35 names a model that takes precedence over the one of the general's type, 102.
    record.Set(35, int16_t{154});
    record.Set(4, true);
    PushDetail(record);
    ASSERT_EQ(screen.Skills.RandomSpells.size(), 1u);
    EXPECT_EQ(*screen.Skills.RandomSpells[0]->Sprite, "斩");
    ASSERT_EQ(screen.GainList.size(), 1u);
    EXPECT_EQ(*screen.GainList[0]->GainValue, "+1.5%");
    EXPECT_EQ(*screen.ModelName, "青龙关羽");
    EXPECT_EQ(*screen.Sprite, "青龙头像");
    EXPECT_TRUE(screen.Active);

    // A type without a model shows none, and a skill that the table lacks shows only its level.
    PushDetail(General(kSecond, 3, "无相"));
    // The previous general's model and icon must be cleared, or they would appear under the new
    // name.
    EXPECT_EQ(*screen.ModelName, "");
    EXPECT_EQ(*screen.Sprite, "");
    // Fixed skills differ from random ones here: skill 99 is not in the table either, yet it keeps
    // its row, with an empty name.
    ASSERT_EQ(screen.Skills.FixSpells.size(), 1u);
    EXPECT_EQ(*screen.Skills.FixSpells[0]->SpellName, "");
    EXPECT_EQ(*screen.Skills.FixSpells[0]->Level, 1);

    // No key 0: ignored.
    PushDetail({{2, std::string("无名")}});
    EXPECT_EQ(*screen.AnimalName, "无相");
}

TEST_F(GeneralsTest, AttributeNoticesCompareWithTheFirstDetailAndShowTheNameLiterally) {
    Load<视图_属性提升提示>();
    const auto with_attack = [](int32_t attack, std::string name) {
        ParameterTable record = General(kFirst, 2, std::move(name));
        // The first two numbers are the current and the full health, so the progress is 100 / 200
        // = 0.5; the fifth is the attack.
        record.Set(11, CreatureAttribute{100, 200, 10, 20, attack, 30, 5, 5});
        return record;
    };
    // The first detail sets the baseline and raises no notice. The second changes only the name,
    // so it raises none either. The third goes from 50 to 64 and gives the only tip, +14.
    PushDetail(with_attack(50, "<b>关</b>"));
    EXPECT_EQ(*screen.Ap, 50);
    EXPECT_FLOAT_EQ(*screen.HpProgress, 0.5f);
    PushDetail(with_attack(50, "别名"));
    PushDetail(with_attack(64, "别名"));
    Step(20);
    auto& tip = *视图_属性提升提示::Instance;
    ASSERT_EQ(tip.ItemViewModel.size(), 1u);
    // The name is the one from the first detail, though the general is now called 别名. Literal
    // keeps its tags from being read as markup.
    EXPECT_EQ(*tip.ItemViewModel[0]->TitleString, "武将<color=orange>" + Literal("<b>关</b>") + "</color>伤害");
    EXPECT_EQ(*tip.ItemViewModel[0]->ValueString, "+14");

    // Without key 11 the attributes stay.
    PushDetail(General(kFirst, 2, "别名"));
    EXPECT_EQ(*screen.Ap, 64);
}

TEST_F(GeneralsTest, PartsShowTheirModeAndATapGoesWhereThatModeLeads) {
    tables.Add(
        EquipmentObject{.Id = 101, .Name = "铁剑", .Level = 1, .Part = EquipmentPartTypeCode::武器, .Icon = "剑"});
    tables.Add(PropObject{.Id = 15001, .Name = "青釭剑", .Stack = 1, .FunctionTypeName = "神兵"});
    tables.Add(SBObject{{.PropTypeId = 15001, .Name = "青釭剑", .Level = 2}});
    PushList({General(kFirst, 2, "<i>关</i>")});
    server.Take();
    // One entry carries both modes of a part: key 3 is the treasure's type and 31 its binding,
    // while 41 is the binding of the ordinary piece. The second entry matches no equipment in the
    // table, which holds only 铁剑, and its part stays not ready.
    server.Push(
        SubEventCode{128},
        {{1, List{ParameterTable{
                      {1, uint8_t{1}}, {2, uint8_t{1}}, {3, int16_t{15001}}, {4, int16_t{0}}, {31, true}, {41, false}},
                  ParameterTable{{1, uint8_t{2}}, {2, uint8_t{9}}}}}});
    Step();
    // Switching the mode refills this same row, so the reference stays good for the whole test.
    auto& weapon = **screen.Equipment.武器;
    EXPECT_TRUE(weapon.Ready);
    EXPECT_EQ(*weapon.Name, "铁剑");
    EXPECT_FALSE((*screen.Equipment.项链)->Ready);

    screen.Equipment.切换神兵按钮.Execute();
    EXPECT_EQ(*weapon.Name, "青釭剑");
    EXPECT_TRUE(weapon.Bind);
    EXPECT_FALSE((*screen.Equipment.衣服)->Ready);
    weapon.ClickCommand.Execute();
    // Key 1 is the part and key 2 the mode, 1 for the treasures.
    EXPECT_EQ(server.Take(), Requests{Request(kWorn, {{1, uint8_t{1}}, {2, uint8_t{1}}})});

    // Nothing worn there: the bag offers what fits, naming the general as written.
    (*screen.Equipment.衣服)->ClickCommand.Execute();
    StepUntil([] { return 视图_武将背包::Instance && 视图_武将背包::Instance->IsVisible(); });
    EXPECT_EQ(*视图_武将背包::Instance->Title1, "武将<color=orange>" + Literal("<i>关</i>") + "</color>可用的");
    EXPECT_EQ(*视图_武将背包::Instance->Title2, "<color=orange>神兵</color> <color=orange>衣服</color>");
    // The request carries the mode in key 2, the part in key 3 and the general in key 4, so the
    // bag can be limited to what fits.
    EXPECT_EQ(server.Take(), (Requests{Request(kBag, {{2, uint8_t{1}}, {3, uint8_t{3}}, {4, kFirst}})}));

    screen.Equipment.切换普通装备按钮.Execute();
    EXPECT_FALSE(weapon.Bind);
    EXPECT_EQ(*weapon.Name, "铁剑");
}

TEST_F(GeneralsTest, RerollingOpensAtLevelThirty) {
    // Level 29 is one short and gives a toast. The detail then raises the selected general to 30,
    // the first level allowed, without a new list push.
    PushList({General(kFirst, 2, "关羽", 29)});
    screen.Skills.点击洗练技能按钮.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"武将30级后开启洗练技能"});
    PushDetail(General(kFirst, 2, "关羽", 30));
    screen.Skills.点击洗练技能按钮.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{});
}

TEST_F(GeneralsTest, FormationsAreTitledAndATapAsksForTheOpposite) {
    SelectFirst();
    const auto member = ParameterTable{{1, kSecond}, {2, 12}, {3, std::string("<关>")}, {4, int16_t{2}}};
    // Type 88 is not in the table, so this member gets no row and the team shows one of its two.
    const auto stranger = ParameterTable{{1, kSecond}, {2, 12}, {3, std::string("谁")}, {4, int16_t{88}}};
    server.Push(SubEventCode{1209}, {{1, List{ParameterTable{{1, uint8_t{1}}, {2, true}, {3, List{member, stranger}}},
                                              ParameterTable{{1, uint8_t{0}}, {2, false}}}}});
    Step();
    ASSERT_EQ(screen.Formations.TeamList.size(), 2u);
    EXPECT_EQ(*screen.Formations.TeamList[0]->TeamName, "阵容一(最多5个武将)");
    // Number 0 has no title and falls back to Nil; its entry has no member key, which is accepted.
    EXPECT_EQ(*screen.Formations.TeamList[1]->TeamName, "Nil");
    ASSERT_EQ(screen.Formations.TeamList[0]->MemberList.size(), 1u);
    EXPECT_EQ(*screen.Formations.TeamList[0]->MemberList[0]->Sprite, "关羽头像");

    screen.Formations.TeamList[0]->ClickCommand.Execute();
    // The team is on, so the tap asks for false. The flag does not change with the tap: it stays
    // true, as no answer was pushed.
    EXPECT_EQ(server.Take(), Requests{Request(kFormation, {{1, kFirst}, {2, uint8_t{1}}, {3, false}})});
    EXPECT_TRUE(screen.Formations.TeamList[0]->IsEnable);
    screen.Formations.TeamList[0]->MemberList[0]->ClickCommand.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"我是:<color=red>" + Literal("<关>") + "</color>"});
}

TEST_F(GeneralsTest, SkinsChooseTheLastActiveAndTheDetailFillsTheCurrentSkin) {
    server.Take();
    // Keys 5 and 6 get the same flag, so a skin from this helper is either fully active or not at
    // all.
    const auto skin = [](int16_t id, int32_t price, bool active) {
        return ParameterTable{{1, id},     {2, price}, {3, std::string("图")}, {4, std::string("皮")},
                              {5, active}, {6, active}};
    };
    // With no skin loaded, the purchase goes out with id 0 and the current skin shows a dash for
    // its name.
    screen.Skins.BuySkinCommand.Execute();
    screen.Skins.LoadSkinList.Execute();
    EXPECT_EQ((*screen.Skins.CurrentSkin)->SkinName, "-");
    server.Push(SubEventCode{1211}, {{1, List{skin(7, 1000000, false)}}});
    Step();
    EXPECT_FALSE(screen.Skins.SkinItemList[0]->CanBuy);
    server.Push(SubEventCode{1211}, {{1, List{skin(7, 0, true), skin(8, 0, true), skin(9, 0, false)}}});
    Step();
    // Until an active skin is known, the detail is asked for id 0. The second list has two active
    // ones, 7 and 8, and the later one is chosen.
    EXPECT_EQ(server.Take(), (Requests{Request(kBuy, {{1, int16_t{0}}}), Request(kSkins),
                                       Request(kSkin, {{1, int16_t{0}}}), Request(kSkin, {{1, int16_t{8}}})}));
    EXPECT_TRUE(screen.Skins.SkinItemList[1]->Selected);

    server.Push(SubEventCode{1212}, {{1, int16_t{8}},
                                     {2, std::string("青龙")},
                                     {3, std::string("青龙关羽")},
                                     {5, 99},
                                     {6, true},
                                     {7, false},
                                     {8, std::vector<IntItem>{{1, 200}}},
                                     {10, 150}});
    Step();
    const SkinItem& current = **screen.Skins.CurrentSkin;
    EXPECT_EQ(*current.ModelName, "青龙关羽");
    EXPECT_EQ(*current.ListPrice, 150);
    EXPECT_EQ(current.PvpGainList.size(), 1u);
    // The status follows the flags of this detail, although the list had called skin 8 active.
    EXPECT_EQ(*current.Status, SkinStatus::未激活);
    EXPECT_EQ(*screen.Skins.SkinItemList[1]->SkinName, "青龙");
    // The detail passes the name on to the list row but not the price: 150 is seen only on the
    // current skin.
    EXPECT_EQ(*screen.Skins.SkinItemList[1]->ListPrice, 0);
    screen.Skins.ActiveSkinCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(kWear, {{1, int16_t{8}}})});
}

}  // namespace
}  // namespace vesk::test
