/*
 * Exercises the upgrade, refine and detail screens for the equipment of generals and of the
 * character. The screens share the selected piece in UiState: it decides the part shown on
 * opening, and the character's upgrade also writes it back. Opening an upgrade screen asks for the
 * list, the pushed list picks the part, and that leads to the request for the part's cost, so the
 * tests follow this order and empty the server's queue between steps.
 */
#include "client/items/register.h"
#include "client/items/rows/general_row.h"
#include "client/items/rows/ui_state.h"
#include "client/screens/character/equipment_detail.h"
#include "client/screens/character/equipment_refine.h"
#include "client/screens/character/equipment_upgrade.h"
#include "client/screens/character/register.h"
#include "client/screens/generals/equipment/general_detail.h"
#include "client/screens/generals/equipment/general_refine.h"
#include "client/screens/generals/equipment/general_upgrade.h"
#include "client/screens/generals/equipment/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

const Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

struct EquipmentTest : ScreenTest {
    EquipmentTest() : ScreenTest({RegisterItems, RegisterGeneralEquipment, RegisterCharacter}) {
        tables.Add(GainObject{.Id = 1, .Name = "伤害"});
        tables.Add(GainObject{.Id = 7, .Name = "暴击率", .ShowType = "百分比"});
        tables.Add(PropObject{.Id = 170, .Name = "铁矿石", .Icon = "矿石"});
        // Ids follow part * 100 + level: 229 is part 2 at level 29. The levels have gaps, so a
        // piece may or may not have a next one.
        Piece(101, "铁剑", 1, 1, 12);
        Piece(102, "精制铁剑", 2, 1, 24);
        Piece(201, "桃木坠", 1, 2, 5);
        Piece(229, "隋侯璎珞", 29, 2, 50);
        Piece(230, "隋侯璎珞+1", 30, 2, 60);
        // UiState is global, so the general is selected here before any screen loads; a test that
        // needs a piece stores it itself.
        UiState::SelectedAnimal = std::make_shared<AnimalItemViewModel>(general);
        UiState::SelectedAnimal->AnimalName = "赵云";
    }

    MetaRow<EquipmentObject> Piece(int16_t id, std::string name, int32_t level, uint8_t part, int32_t gain) {
        // The character gets twice the general's gain, so a shown value tells which of the two was
        // read: 铁剑 gives 12 or 24.
        return tables.Add(EquipmentObject{.Id = id,
                                          .Name = std::move(name),
                                          .Level = level,
                                          .Part = EquipmentPartTypeCode(part),
                                          .Icon = "剑",
                                          .AnimalBaseGain = {{1, gain}},
                                          .PlayerBaseGain = {{1, gain * 2}}});
    }
    static Value Slot(uint8_t part, uint8_t level) { return ParameterTable{{1, part}, {2, level}}; }
    /// 武器 at level 1, 项链 at the given level; the other parts are not named.
    void PushList(int16_t code, uint8_t necklace = 1) {
        server.Push(SubEventCode{code}, {{1, List{Slot(1, 1), Slot(2, necklace)}}});
    }

    ObjectId general = ObjectId::FromNumber(77);
};

template <class Screen>
EquipmentItemViewModel& Part(Screen& screen, size_t index) {
    // List indexes start at 0 and part codes at 1, so index 1 is the piece sent as part 2.
    return *screen.EquipmentList[index];
}

TEST_F(EquipmentTest, AGeneralsUpgradeOpensOnTheStoredPieceAndColoursItsCost) {
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(201);
    auto& screen = Load<视图_武将装备升级>();
    // Drops whatever loading sent, so the next check sees the opening alone.
    server.Take();
    OpenNode("武将", "武将装备升级");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{128}, {{1, general}})});

    PushList(128);
    // 201 is of part 2, so the list selects index 1 and that part's cost is asked for without a
    // click.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{129}, {{1, uint8_t{2}}})});
    EXPECT_TRUE(Part(screen, 1).Selected);
    EXPECT_EQ(screen.Name, "桃木坠");
    EXPECT_EQ(screen.AnimalName, "赵云");
    EXPECT_FALSE(screen.HasNextLevel);  // no 项链 of level 2

    Part(screen, 0).ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{129}, {{1, uint8_t{1}}})});
    EXPECT_EQ(screen.NextName, "精制铁剑");
    ASSERT_EQ(screen.NextBaseGain.size(), 1u);
    EXPECT_EQ(*screen.NextBaseGain[0]->GainValue, "+24");
    EXPECT_EQ(UiState::SelectedAnimalEquipment->Id, 201) << "a general's upgrade keeps the opener's choice";

    struct Case {
        int32_t owned, needed;
        Color color;
    };
    // 400 of 400 is enough and 399 is not. The material meets the same edge through owned - 397: 3
    // or 2 against the 3 needed.
    for (const Case& test : {Case{400, 400, kGreen}, Case{399, 400, kRed}}) {
        const List props{PropRequirementItem{.PropTypeId = 170, .RequirementAmount = 3, .RealAmount = test.owned - 397},
                         PropRequirementItem{.PropTypeId = 999, .RequirementAmount = 1, .RealAmount = 0}};
        server.Push(SubEventCode{129}, {{1, test.owned}, {2, test.needed}, {3, props}});
        EXPECT_EQ(screen.GoldColor, test.color);
        ASSERT_EQ(screen.PropList.size(), 1u) << "an unknown material is left out";
        EXPECT_EQ(screen.PropList[0]->TextColor, test.color);
    }

    // Both commands name the part on view, 1, and not that of the stored piece.
    screen.升级装备.Execute();
    screen.升十级.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{130}, {{1, uint8_t{1}}}),
                                       Request(OperationEventCode{1205}, {{1, uint8_t{1}}})}));
}

TEST_F(EquipmentTest, EachOpeningStartsAgainFromTheStoredPiece) {
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(201);
    auto& screen = Load<视图_武将装备升级>();
    OpenNode("武将", "武将装备升级");
    PushList(128);
    Part(screen, 0).ClickCommand.Execute();
    screen.View->Hide(/*instant=*/true);

    PushList(128);
    server.Take();
    EXPECT_TRUE(Part(screen, 0).Selected) << "hidden, it hears nothing";

    screen.View->Show(/*instant=*/true);
    // Showing the screen again drops the clicked part 1; this list selects by the stored piece
    // 201, which the click left alone.
    PushList(128);
    EXPECT_TRUE(Part(screen, 1).Selected);
    EXPECT_FALSE(Part(screen, 0).Selected);
}

TEST_F(EquipmentTest, AnUpgradeSeenInTheListIsAnnouncedWithBothLevels) {
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(229);
    auto& screen = Load<视图_武将装备升级>();
    OpenNode("武将", "武将装备升级");
    // The first list only sets the level to compare with, so it announces nothing. The second
    // raises part 2 from 29 to 30, and the notice takes the new piece's name.
    PushList(128, 29);
    EXPECT_EQ(screen.UpgradeNotice, "");
    PushList(128, 30);
    EXPECT_EQ(screen.UpgradeNotice, "隋侯璎珞+1 29级 → 30级");
    EXPECT_EQ(screen.Level, 30);
}

TEST_F(EquipmentTest, APartWithoutAPieceClearsThePanelAndUpgradesNothing) {
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(101);
    auto& screen = Load<视图_武将装备升级>();
    OpenNode("武将", "武将装备升级");
    PushList(128);
    // Emptied before the click, so that the check below also rules out a cost request for the
    // missing part.
    server.Take();

    Part(screen, 2).ClickCommand.Execute();  // 衣服: the list named none
    screen.升级装备.Execute();
    screen.升十级.Execute();
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_FALSE(screen.HasItem);
    EXPECT_EQ(screen.BaseGain.size(), 0u);
}

TEST_F(EquipmentTest, WithoutAGeneralTheGeneralsScreensSendNothing) {
    // Clears the general the fixture selected, whose id the list request carries.
    UiState::SelectedAnimal = nullptr;
    Load<视图_武将装备升级>();
    Load<视图_武将装备炼化>();
    server.Take();
    OpenNode("武将", "武将装备升级");
    OpenNode("武将", "武将装备炼化");
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(EquipmentTest, TheCharactersUpgradeRemembersThePartLastViewed) {
    UiState::SelectedPlayerEquipment = MetaTable<EquipmentObject>::ById(101);
    auto& screen = Load<视图_角色装备升级>();
    server.Take();
    OpenNode("角色", "角色装备升级");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{111}, {{1, 123}})});
    PushList(111);
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{112}, {{1, uint8_t{1}}})});
    ASSERT_EQ(screen.BaseGain.size(), 1u);
    EXPECT_EQ(*screen.BaseGain[0]->GainValue, "+24") << "the character's own gains";

    Part(screen, 1).ClickCommand.Execute();
    // Unlike in the general's upgrade, the click overwrites the stored piece, which is why the
    // reopened screen selects part 2.
    EXPECT_EQ(UiState::SelectedPlayerEquipment->Id, 201);
    screen.升十级.Execute();
    server.Take();
    screen.View->Hide(/*instant=*/true);
    screen.View->Show(/*instant=*/true);
    PushList(111);
    EXPECT_TRUE(Part(screen, 1).Selected);
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{111}, {{1, 123}}),
                                       Request(OperationEventCode{112}, {{1, uint8_t{2}}})}));
}

TEST_F(EquipmentTest, TheFirstRefineOpeningKeepsTheStoredPieceAndShowsItOnceTheListComes) {
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(230);
    auto& screen = Load<视图_武将装备炼化>();
    server.Take();
    OpenNode("武将", "武将装备炼化");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{128}, {{1, general}})});
    EXPECT_EQ(UiState::SelectedAnimalEquipment->Id, 230);
    // Part 2 is selected from the stored piece before any list has come; name and level are
    // checked once it has.
    EXPECT_TRUE(Part(screen, 1).Selected);

    PushList(128, 30);
    EXPECT_EQ(screen.Name, "隋侯璎珞+1");
    EXPECT_EQ(screen.Level, 30);
    EXPECT_EQ(UiState::SelectedAnimalEquipment->Id, 230);
}

TEST_F(EquipmentTest, TheRefineStateShowsGainsUnsavedRollsAndMaterialColours) {
    auto& screen = Load<视图_角色装备炼化>();
    OpenNode("角色", "角色装备炼化");
    // Allowed before the push, because the unknown Id 99 makes the screen log this error.
    log.AllowErrors("炼化属性不存在 99");
    // Keys 2 and 3 are the counts of two materials, of which 10 and 20 are needed: 10 turns green
    // and 19 red here, 9 red and 20 green below. Key 4 holds the refine gains; 250 of a percentage
    // gain reads 2.5%.
    server.Push(
        SubEventCode{114},
        {{1, true}, {2, 10}, {3, 19}, {4, List{IntItem{1, 30}, IntItem{7, 250}}}, {5, List{IntItem{99, 1}}}, {6, 200}});
    EXPECT_TRUE(screen.CanRefine);
    EXPECT_EQ(screen.SuperPrice, 200);
    ASSERT_EQ(screen.RefineGain.size(), 2u);
    EXPECT_EQ(*screen.RefineGain[1]->Name, "暴击率");
    EXPECT_EQ(*screen.RefineGain[1]->GainValue, "2.5%");
    EXPECT_TRUE(screen.HasUnsaved) << "unsaved rolls came, though none is known";
    EXPECT_EQ(screen.UnsavedGain.size(), 0u);
    EXPECT_EQ(screen.TextColor1, kGreen);
    EXPECT_EQ(screen.TextColor2, kRed);

    // Without keys 4 and 5 the gains empty and the unsaved flag drops.
    server.Push(SubEventCode{114}, {{2, 9}, {3, 20}});
    EXPECT_FALSE(screen.HasUnsaved);
    EXPECT_EQ(screen.RefineGain.size(), 0u);
    EXPECT_EQ(screen.TextColor1, kRed);
    EXPECT_EQ(screen.TextColor2, kGreen);

    screen.设置超级炼化.Execute();
    EXPECT_FALSE(screen.SuperRefine) << "not without advanced refine";
    screen.设置高级炼化.Execute(true);
    screen.设置超级炼化.Execute();
    EXPECT_TRUE(screen.SuperRefine);
    // Switching advanced refine off takes super refine with it.
    screen.设置高级炼化.Execute(false);
    EXPECT_FALSE(screen.SuperRefine);
    server.Take();
    // This test stored no piece and pushed no list, and no unsaved rolls are left: neither command
    // sends a request.
    screen.炼化装备.Execute();
    screen.保存属性.Execute();
    EXPECT_EQ(server.Take(), Requests{});
}

TEST_F(EquipmentTest, TheDetailAsksForRefineGainsAndOpensRefiningFromLevel30) {
    auto& screen = Load<视图_武将装备详情>();
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(229);
    server.Take();
    OpenNode("武将", "武将装备详情");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{136}, {{1, uint8_t{2}}})});
    EXPECT_EQ(screen.EquipmentName, "隋侯璎珞");
    ASSERT_EQ(screen.BaseGain.size(), 1u);
    log.AllowErrors("炼化属性不存在 42");
    // One gain, then one known and one unknown: 1 + 1 rows.
    server.Push(SubEventCode{136}, {{1, List{IntItem{1, 3}}}});
    server.Push(SubEventCode{136}, {{1, List{IntItem{7, 100}, IntItem{42, 1}}}});
    EXPECT_EQ(screen.RefineGain.size(), 2u) << "a second push appends; an unknown gain is left out";

    // 229 is level 29, one short of 30, so a toast comes instead of the refine screen.
    screen.点击装备炼化按钮.Execute();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"装备30级后开启炼化"});
    EXPECT_EQ(screen.RefineText, "30级开启炼化");

    // The command goes by the piece stored at the time of the click, so replacing it is enough
    // without reopening the screen.
    UiState::SelectedAnimalEquipment = MetaTable<EquipmentObject>::ById(230);
    screen.点击装备炼化按钮.Execute();
    // Instance is tested before use, as it may still be null while the screen is being opened.
    ASSERT_TRUE(StepUntil([] { return 视图_武将装备炼化::Instance && 视图_武将装备炼化::Instance->IsVisible(); }));
}

TEST_F(EquipmentTest, TheCharactersDetailOpensTheNodeItIsGiven) {
    auto& screen = Load<视图_角色装备详情>();
    UiState::SelectedPlayerEquipment = MetaTable<EquipmentObject>::ById(230);
    server.Take();
    OpenNode("角色", "角色装备详情");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{118}, {{1, uint8_t{2}}})});
    ASSERT_EQ(screen.BaseGain.size(), 1u);
    // 60 doubled for the character, and without the plus sign that the upgrade screens show.
    EXPECT_EQ(*screen.BaseGain[0]->GainValue, "120");
    EXPECT_EQ(screen.RefineText, "炼化") << "from level 30";
    screen.点击装备炼化按钮.Execute();
    ASSERT_TRUE(StepUntil([] { return 视图_角色装备炼化::Instance && 视图_角色装备炼化::Instance->IsVisible(); }));

    // Emptied first, so that the 118 below can only come from ShowSingleView.
    server.Take();
    视图_角色装备详情::ShowSingleView();
    ASSERT_TRUE(StepUntil([&] { return screen.SingleView->IsVisible(); }));
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{118}, {{1, uint8_t{2}}})}) << "refreshed first";
}

}  // namespace
}  // namespace vesk::test
