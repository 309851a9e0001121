/*
 * Drives the item dialogs from both ends: pushed server events and executed commands go in, and
 * view-model fields and recorded requests come out. The dialogs are shared single instances, so
 * what one step shows is still there when the next begins, and several checks depend on that
 * order. Taking the server's requests also empties the record, so each comparison covers what was
 * sent since the last take.
 */
#include "client/items/instance_dialog.h"
#include "client/items/obtained_items.h"
#include "client/items/static_dialog.h"
#include "engine/core/messages.h"
#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

using Op = OperationEventCode;

struct InstanceDialogTest : ItemsTest {
    void PushMenu(List entries) { server.Push(SubEventCode{1509}, {{1, "拥有：1"}, {2, entries}, {3, true}}); }
    // Replaces the whole menu with one entry, so index 0 is sure to be the wanted one. It needs an
    // item already shown, since the menu belongs to whatever the dialog holds.
    void Choose(const char* entry) {
        PushMenu({entry});
        dialog.MenuItems[0]->ClickCommand.Execute();
    }
    // Flattens each row to one text, such as "伤害+80 0.8 True" for name, signed gain, bar fill and
    // perfect flag.
    static Texts Bars(const ObservableList<GainItemViewModel>& gains) {
        return Lines(gains, [](auto& row) {
            return Format("{0}{1} {2} {3}", row.Name, row.GainValue, row.ProgressBar, row.Perfect);
        });
    }

    视图_道具实例详情& dialog = *视图_道具实例详情::Instance;
};

TEST_F(InstanceDialogTest, TheMenuShowsOnlyWhenItIsWantedAndHasEntries) {
    for (const auto& [wanted, entries, shown] :
         {std::tuple{true, List{"使用"}, true}, {true, List{}, false}, {false, List{"使用"}, false}}) {
        dialog.Show(Id(1), herb, {}, wanted);
        // From the second pass on, the push before has set Bind, so this proves that Show clears
        // it before any new answer arrives.
        EXPECT_FALSE(dialog.ShowMenu || dialog.Bind || dialog.DynamicContent != "") << "left from the item before";
        PushMenu(entries);
        EXPECT_EQ(dialog.ShowMenu, shown);
        EXPECT_TRUE(dialog.Bind);
    }
}

TEST_F(InstanceDialogTest, AChoiceNamesTheItemAndItsGeneral) {
    int pickers_told = 0;
    // Counts choices only: two are made below, and the delete that follows the second must not
    // raise the count to three.
    Messages::Listen<ItemMenuChosenMessage>(&dialog, [&](const auto&) { ++pickers_told; });
    dialog.Show(Id(1), herb, Id(7), true);
    Choose("使用");
    EXPECT_FALSE(dialog.IsVisible());
    dialog.Show(Id(2), herb, {}, true);
    Choose("回收");
    dialog.DeleteProp.Execute();
    // Each Show asks for the item with 153. A choice adds 151 with the entry's text, and key 3
    // appears only when a general was given. The delete after the second choice still names item
    // 2.
    EXPECT_EQ(server.Take(),
              (Requests{Request(Op{153}, {{1, Id(1)}}), Request(Op{151}, {{1, Id(1)}, {2, "使用"}, {3, Id(7)}}),
                        Request(Op{153}, {{1, Id(2)}}), Request(Op{151}, {{1, Id(2)}, {2, "回收"}}),
                        Request(Op{152}, {{1, Id(2)}})}));
    EXPECT_EQ(pickers_told, 2);
}

TEST_F(InstanceDialogTest, AWornItemCanBeTakenOffButNeverActsOnTheItemBefore) {
    dialog.Show(Id(1), herb, Id(7), true);
    // Drops the 153 from Show, so the empty comparison below speaks only for the steps after it.
    server.Take();
    std::vector<EquipmentPartTypeCode> taken_off;
    dialog.卸下Action = [&](EquipmentPartTypeCode part) { taken_off.push_back(part); };
    // Item 1 was shown just before, and its id must not survive into this static display.
    // Recycling and deleting therefore send nothing, and taking off goes to the callback with the
    // gourd's part.
    dialog.显示静态道具(gourd, true);
    Choose("回收");
    Choose("卸下");
    dialog.DeleteProp.Execute();
    dialog.Show({}, herb, {}, true);
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_EQ(taken_off, std::vector{EquipmentPartTypeCode::项链});
}

TEST_F(InstanceDialogTest, CategoryAndBaseGainsFollowTheRow) {
    const auto describe = [&](const MetaRow<PropObject>& meta, ObjectId general = {}) {
        dialog.Show(Id(1), meta, general, true);
        return Format("{0} {1} {2} {3} {4}", dialog.Category, dialog.ShowEquipment, dialog.Part, dialog.ShowPart,
                      Join(Bars(dialog.BaseGain), ","));
    };
    EXPECT_EQ(describe(sword), "三级神兵 True 武器 True ");
    EXPECT_EQ(describe(gourd), "二阶仙器 True 项链 True ");
    // A 神兵 row added without further data has no part, and the category text equals the one shown
    // just before, so the order of these checks matters.
    EXPECT_EQ(describe(tables.Add(PropObject{.Id = 31, .FunctionTypeName = "神兵"})), "二阶仙器 True Nil False ");
    // Without a general the gain reads 18. The next line passes one for the same row and gets 12.
    EXPECT_EQ(describe(iron), "物品 False Nil False 伤害+18 0 False");
    EXPECT_EQ(describe(iron, Id(7)), "物品 False Nil False 伤害+12 0 False");
    EXPECT_EQ(describe(tables.Add(PropObject{.Id = 11, .Category1 = "药品"})), "药品 True Nil False ");
}

TEST_F(InstanceDialogTest, GainsAreMeasuredAgainstTheirRanges) {
    // Each pair is a stat and an amount. Stats 3 and 9 under key 1, and stat 1 under key 2, get no
    // bar on the sword.
    const ParameterTable gains{{1, std::vector<IntItem>{{1, 80}, {1, 79}, {2, 0}, {3, 5}, {9, 5}}},
                               {2, std::vector<IntItem>{{2, 250}, {1, 5}}}};
    // Arrives before any item is shown, so there is no row to measure against; the push must end
    // in one logged error.
    server.Push(SubEventCode{3421}, gains);
    EXPECT_EQ(log.TakeErrors("meta is null"), 1);

    dialog.显示静态道具(sword, true);
    server.Push(SubEventCode{3421}, gains);
    // 80 fills 0.8 of the bar and counts as perfect, while 79 at 0.79 does not. A gain of 0 shows
    // a full bar.
    EXPECT_EQ(Bars(dialog.SBGain), (Texts{"伤害+80 0.8 True", "伤害+79 0.79 False", "暴击率+0% 1 True"}));
    // Stat 2 counts in hundredths of a percent, so 250 reads 2.5%.
    EXPECT_EQ(Bars(dialog.RefineGain), Texts{"暴击率+2.5% 0.5 False"});
    EXPECT_TRUE(dialog.ShowSBGain && dialog.ShowRefineGain);

    dialog.显示静态道具(gourd, true);
    PushMenu({"装备", "升级"});
    // Names the second of the two entries, hence row 1 counted from zero. The guide needs the
    // steps below before the row is set.
    GuideManager::RelatedInfo = "升级";
    server.Push(SubEventCode{3422}, gains);
    EXPECT_EQ(Bars(dialog.XQGain), (Texts{"伤害+80 1 True", "伤害+79 1 True", "暴击率+0% 1 True"}));
    EXPECT_TRUE(dialog.ShowXQGain && !dialog.ShowSBGain && !dialog.ShowRefineGain);
    Step(2);
    EXPECT_EQ(dialog.MenuArea.TargetRow, 1) << "the guide points at its entry";
}

using StaticDialogTest = ItemsTest;

TEST_F(StaticDialogTest, ShowsSourcesOfAnItemAndGainsOfEquipment) {
    视图_道具静态详情& dialog = *视图_道具静态详情::Instance;
    // Cut to 16 bits this number would become 10, a real item, so it must be refused and not
    // wrapped.
    dialog.ShowByPropType(10 + 65536);
    EXPECT_FALSE(dialog.IsVisible());
    dialog.ShowByPropType(10);
    EXPECT_TRUE(dialog.IsVisible() && dialog.ShowFromList && dialog.Category == "");
    dialog.FromItemList[0]->ClickCommand.Execute();
    EXPECT_FALSE(dialog.IsVisible());
    dialog.UseProp.Execute();
    dialog.DeleteProp.Execute();
    // Use and delete share operation 18 with an empty id, because a static item has no instance to
    // name; key 2 tells them apart, 1 for use and 11 for delete.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{3411}, {{1, uint8_t{2}}, {2, int16_t{10}}}),
                                       Request(OperationCode{18}, {{1, ObjectId()}, {2, uint8_t{1}}}),
                                       Request(OperationCode{18}, {{1, ObjectId()}, {2, uint8_t{11}}})}));

    for (const auto& [show, gain] :
         {std::pair{&dialog.ShowAnimalEquipment, "攻12"}, {&dialog.ShowPlayerEquipment, "攻18"}}) {
        show(iron_sword);
        Step(3);
        // Comparing with exactly one line also shows, on the second pass, that the gain from the
        // first is gone.
        EXPECT_EQ(Lines(dialog.BaseGain, [](auto& row) { return *row.Name + ToText(row.GainValue); }), Texts{gain});
        EXPECT_TRUE(dialog.ShowEquipment && !dialog.ShowFromList && dialog.FromItemList.empty());
    }
}

using ObtainedItemsTest = ItemsTest;

TEST_F(ObtainedItemsTest, APushMayFillItForLater) {
    视图_获得道具提示& popup = *视图_获得道具提示::Instance;
    // Key 2 is false, so the list is filled without opening. Item 999 has no row and is left out,
    // which makes two lines of three.
    server.Push(SubEventCode{4102}, {{1, std::vector<IntIntItem>{{20, 2}, {999, 1}, {10, 5}}}, {2, false}});
    EXPECT_FALSE(popup.IsVisible());
    popup.Show();
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_EQ(Lines(popup.ViewModelList, [](auto& row) { return *row.Name + ToText(row.Amount); }),
              (Texts{"碎片2", "黄芪5"}));
    popup.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(视图_道具静态详情::Instance->PropName, "黄芪");

    // Closes the popup at once, so the visibility check after ShowProps can't pass or fail on the
    // earlier showing.
    popup.View->Hide(true);
    // Its one item is unknown, so nothing is left to list and the popup stays shut.
    popup.ShowProps({{999, 1}});
    EXPECT_TRUE(popup.ViewModelList.empty() && !popup.IsVisible());
    server.Push(SubEventCode{4102}, {{2, true}});
    EXPECT_TRUE(popup.IsVisible()) << "the server may open it empty";
}

}  // namespace
}  // namespace vesk::test
