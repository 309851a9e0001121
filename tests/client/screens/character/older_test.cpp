/*
 * Exercises older panels: a point editor with long presses, a panel fed by events of the local
 * tables, small point widgets and a page switcher. Points are drawn from one free amount, so what
 * one row takes is gone for the others. The long press advances only as the test steps time
 * forward.
 */
#include "client/screens/character/older/menu_panel.h"
#include "client/screens/character/older/player_panel.h"
#include "client/screens/character/older/point_editor.h"
#include "client/screens/character/older/point_widgets.h"
#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

struct OlderPanelTest : ItemsTest {
    OlderPanelTest() { server.Take(); }

    FreePointAllocationEditor& editor = Spawn<FreePointAllocationEditor>();
    FreePointAllocationEditor::EditorItemViewModel& hp = **editor.HpViewModel;
    FreePointAllocationEditor::EditorItemViewModel& ap = **editor.ApViewModel;
};

TEST_F(OlderPanelTest, PointsAreSpentAndSavedWithinTheirLimits) {
    Step();
    editor.SavePointCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationCode::PlayerSavePoint, {{1, 0}, {2, 0}, {3, 0}, {4, 0}})});

    // Pairs of points and value, with the free points last: hp starts at 2 and 300, ap at 1 and
    // 70, and one point is free. Spending it on ap brings 80 and leaves hp at 300.
    editor.Setup(2, 300, 0, 200, 1, 70, 0, 20, 1);
    EXPECT_FALSE(hp.ShowReduceButton);
    hp.ReducePoint.Execute();
    EXPECT_EQ(Format("{0} {1}", hp.CurrentPoint, editor.FreePoint), "2 1") << "not below the initial points";
    ap.AddPoint.Execute();
    EXPECT_EQ(Format("{0} {1} {2} {3}", ap.CurrentPoint, ap.CurrentValue, hp.CurrentValue, editor.FreePoint),
              "2 80 300 0");
    EXPECT_FALSE(hp.ShowAddButton || ap.ShowAddButton);
    EXPECT_TRUE(ap.ShowReduceButton);
    hp.AddPoint.Execute();
    EXPECT_EQ(hp.CurrentPoint, 2) << "no free points left";
    ap.ReducePoint.Execute();
    EXPECT_EQ(Format("{0} {1}", ap.CurrentPoint, editor.FreePoint), "1 1");
}

TEST_F(OlderPanelTest, ALongPressRepeatsFasterUntilTheFreePointsRunOut) {
    Step();
    editor.OnLongTouchHpAdd();
    // The rate starts at 15 points a second and rises by 5 with each point, so the first comes
    // after 1/15 s and the next two after 1/20 and 1/25 s. The small extra time carries each wait
    // past the due moment.
    StepSeconds(1.0 / 15 + 0.01);
    EXPECT_EQ(hp.CurrentPoint, 1);
    EXPECT_EQ(editor.AddedCountPerSecond, 20);
    StepSeconds(1.0 / 20 + 1.0 / 25 + 0.02);
    EXPECT_EQ(hp.CurrentPoint, 3);
    hp.AddPoint.Execute();
    EXPECT_EQ(editor.LongTouchTime, 0) << "a tap stops the press";
    // Read after the tap, so what is checked is that the following second adds nothing more.
    const int32_t stopped_at = hp.CurrentPoint;
    StepSeconds(1);
    EXPECT_EQ(hp.CurrentPoint, stopped_at) << "and changes nothing";

    editor.Setup(0, 200, 0, 200, 0, 60, 0, 20, 2);
    const int32_t rate = editor.AddedCountPerSecond;
    editor.OnLongTouchApAdd();
    StepSeconds(2);
    EXPECT_EQ(Format("{0} {1} {2}", ap.CurrentPoint, editor.FreePoint, editor.LongTouchTime), "2 0 0");
    // Two free points allow two additions, each raising the rate by 5.
    EXPECT_EQ(editor.AddedCountPerSecond, rate + 10) << "the rate carries on from the last press";
}

TEST_F(OlderPanelTest, ThePanelShowsARecordOfTheLocalTables) {
    tables.Add(CharacterObject{.Id = 1, .Race = RaceTypeCode::刺客});
    PlayerViewModel& panel = Spawn<PlayerViewModel>();
    Step();
    auto player = std::make_shared<PlayerEntity>();
    player->Name = "云中客", player->Level = 3, player->CharacterType = 1, player->Exp = 5, player->ExpMax = 10;
    player->Attribute = {.Hp = 80, .HpMax = 100, .Ap = 40};
    player->Gains = {{1, 12}, {2, 150}, {9, 3}};
    // An event of another table with a null entity; the panel has to get past it before its own
    // arrives.
    DBUpdateEvent::Trigger(TableTypeCode::Prop, std::shared_ptr<PropEntity>());
    DBUpdateEvent::Trigger(TableTypeCode::Character, player);
    // The entity's own ExpMax of 10 is not used: the maximum is looked up for level 4.
    EXPECT_EQ(Format("{0} {1} {2}", panel.PlayerBaseInfoDataContext->Name, panel.PlayerBaseInfoDataContext->Race,
                     panel.AttributeDataContext->ExpMaxValue),
              "云中客 刺客 9999999999999999")
        << "no row for the next level";
    EXPECT_EQ(Format("{0}/{1} {2}/{3}", (*panel.AttributeDataContext->AttributeItemHp)->CurrentValue,
                     (*panel.AttributeDataContext->AttributeItemHp)->MaxValue,
                     (*panel.AttributeDataContext->AttributeItemAp)->CurrentValue,
                     (*panel.AttributeDataContext->AttributeItemAp)->MaxValue),
              "80/100 40/40");
    // Gain 2 is shown as a percentage without scaling, so 150 reads 150%.
    EXPECT_EQ(Lines(panel.GainItemViewModelList, [](auto& row) { return *row.Name + ":" + *row.Value; }),
              (Texts{"1:12", "2:150%", "9:3"}));
}

TEST_F(OlderPanelTest, PointWidgetsSpendTheOwnersPoints) {
    PlayerPointEditor& owner = Spawn<PlayerPointEditor>();
    owner.FreePoint(1);
    ValueEditor& row = Spawn<ValueEditor>("气血", 3, Handle<PlayerPointEditor>(&owner));
    // Nothing was added yet, so subtracting does nothing. The first add takes the owner's only
    // point and the second finds none, which leaves 3 + 1 = 4.
    row.SubtractButton.Click.Execute();
    row.AddButton.Click.Execute();
    row.AddButton.Click.Execute();
    EXPECT_EQ(Format("{0} {1} {2} {3}", row.PointText, row.PointAdded(), owner.Text, row.ShowSubtract), "4 1 0 True");

    SharedObject& shared = Spawn<SharedObject>();
    PlayerPointEditor1& reset = Spawn<PlayerPointEditor1>(Handle<SharedObject>(&shared), 5);
    Step();
    shared.SharedValue(7);
    // The reset button shows only while the value differs from the 5 given at the start.
    EXPECT_EQ(Format("{0} {1}", reset.Text, reset.ShowReset), "7 True");
    shared.SharedValue(5);
    EXPECT_FALSE(reset.ShowReset);
}

TEST_F(OlderPanelTest, TheSwitcherShowsOnePageAndDestroysItselfWhenHidden) {
    struct Pages : Component {
        Widget Attributes{this, "Attributes"}, Points{this, "Points"};
    };
    Pages& pages = Spawn<Pages>();
    MenuButton& attributes = Spawn<MenuButton>("属性", std::vector<Handle<Widget>>{&pages.Attributes});
    MenuButton& points = Spawn<MenuButton>("加点", std::vector<Handle<Widget>>{&pages.Points});
    MenuPanel& panel = Spawn<MenuPanel>(std::vector<Handle<Widget>>{&pages.Attributes, &pages.Points},
                                        std::vector<Handle<MenuButton>>{&attributes, &points});
    points.Btn.Click.Execute();
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", panel.PanelTitle, pages.Attributes.Active, pages.Points.Active,
                     attributes.Btn.Interactable, points.Btn.Interactable),
              "加点 False True True False");
    panel.ShowUIEByTitle("没有");
    EXPECT_EQ(panel.PanelTitle, "加点");
    // The handle turns false once the panel is gone, so it can be asked after HideUIE(), when the
    // reference panel must no longer be used.
    const Handle<MenuPanel> handle(panel);
    panel.HideUIE();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace vesk::test
