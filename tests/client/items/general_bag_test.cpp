/*
 * Opens a general's item picker and follows it from the list request, through the pushed list and
 * its later changes, to the choice that closes it. Open must come first in each case, because the
 * bag's instance exists only once the view has been shown. Pushes reach the visible list after a
 * step. The last stretch goes through the instance dialog, which sends the choice together with
 * the general that the picker was opened for.
 */
#include "client/items/general_bag.h"

#include "client/items/register.h"
#include "shared/meta/rows/treasures.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

constexpr OperationEventCode kList{146};
const ObjectId kGeneral = ObjectId::FromNumber(9);
const ObjectId kPill = ObjectId::FromNumber(1), kBlade = ObjectId::FromNumber(2), kRing = ObjectId::FromNumber(3);

struct GeneralBagTest : ScreenTest {
    GeneralBagTest() : ScreenTest({RegisterItems}) {
        // The rows cover the label cases: a stackable pill, a blade with a level 2 entry in the
        // treasure table, and a second blade, 15002, which has no such entry.
        tables.Add(PropObject{.Id = 17, .Name = "武将经验丹", .Icon = "金丹", .Stack = 99, .FunctionTypeName = "经验"});
        tables.Add(PropObject{.Id = 15001, .Name = "青釭剑", .Stack = 1, .FunctionTypeName = "神兵"});
        tables.Add(PropObject{.Id = 15002, .Name = "倚天剑", .Stack = 1, .FunctionTypeName = "神兵"});
        tables.Add(SBObject{{.PropTypeId = 15001, .Level = 2}});
    }

    void Open(auto... arguments) {
        视图_武将背包::Show("标题", "副标题", arguments...);
        // Showing takes some frames, and until then the instance may be null, so it is tested
        // before visibility.
        StepUntil([] { return 视图_武将背包::Instance && 视图_武将背包::Instance->IsVisible(); });
    }
    // Builds one record as the list push carries it: id under 0, row number under 2, amount under
    // 3 and the bound flag under 4.
    static Value Item(const ObjectId& id, int16_t type, int32_t amount, bool bound = false) {
        return ParameterTable{{0, id}, {2, type}, {3, amount}, {4, bound}};
    }
    视图_武将背包& Bag() { return *视图_武将背包::Instance; }
};

TEST_F(GeneralBagTest, EachOpeningAsksWithItsFilter) {
    Open(std::string("武将经验丹"), ObjectId());
    // Without hiding, the next Open would find the bag still visible and stop waiting at once.
    Bag().View->Hide(/*instant=*/true);
    Open(EquipmentTypeCode::神兵, EquipmentPartTypeCode::武器, kGeneral);
    Bag().View->Hide(/*instant=*/true);
    // A name that no item has falls back on the last equipment filter.
    Open(std::string("没有的丹"), kGeneral);
    // The first name resolves to row 17 and goes out alone under key 1; its empty general is left
    // out. An equipment filter uses keys 2 to 4 instead.
    EXPECT_EQ(server.Take(), (Requests{Request(kList, {{1, int16_t{17}}}),
                                       Request(kList, {{2, uint8_t{1}}, {3, uint8_t{1}}, {4, kGeneral}}),
                                       Request(kList, {{2, uint8_t{1}}, {3, uint8_t{1}}, {4, kGeneral}})}));
    EXPECT_EQ(*Bag().Title1, "标题");
    EXPECT_EQ(Bag().AnimalId, kGeneral);
}

TEST_F(GeneralBagTest, ListsKnownItemsAndKeepsThemCurrent) {
    Open(std::string("武将经验丹"), kGeneral);
    log.AllowErrors("no item 999");
    server.Push(SubEventCode{146}, {{1, List{Item(kPill, 17, 5), Item(kBlade, 15001, 1, true), Item(kRing, 15002, 1),
                                             Item(ObjectId::FromNumber(4), 999, 1)}}});
    Step();
    ASSERT_EQ(Bag().ViewModelList.size(), 3u);
    // These references are read only before the next pushes, one of which removes the ring's row.
    const auto& pill = *Bag().ViewModelList[0];
    const auto& blade = *Bag().ViewModelList[1];
    const auto& ring = *Bag().ViewModelList[2];
    EXPECT_TRUE(pill.ShowAmount);
    EXPECT_FALSE(pill.ShowSBLabel);
    EXPECT_FALSE(blade.ShowAmount);
    EXPECT_TRUE(blade.ShowSBLabel);
    EXPECT_TRUE(blade.Bind);
    EXPECT_EQ(*blade.Label, "二级神兵");
    // A divine weapon that the table lacks still says what it is, with no tier.
    EXPECT_TRUE(ring.ShowSBLabel);
    EXPECT_EQ(*ring.Label, "");
    EXPECT_TRUE(log.Has("no item 999"));

    // An amount of 0 keeps the pill's row and shows 0; only 152 removes a row. The id 77 is not in
    // the list and changes nothing, so three rows become two.
    server.Push(SubEventCode{155}, {{1, kPill}, {2, 0}});
    server.Push(SubEventCode{152}, {{1, kRing}});
    server.Push(SubEventCode{152}, {{1, ObjectId::FromNumber(77)}});
    Step();
    ASSERT_EQ(Bag().ViewModelList.size(), 2u);
    EXPECT_EQ(*Bag().ViewModelList[0]->Amount, 0);

    // A list without items empties it.
    server.Push(SubEventCode{146});
    Step();
    EXPECT_TRUE(Bag().ViewModelList.empty());
}

TEST_F(GeneralBagTest, ATapHandsTheItemToItsDialogWhoseChoiceClosesThePicker) {
    Open(std::string("武将经验丹"), kGeneral);
    server.Push(SubEventCode{146}, {{1, List{Item(kPill, 17, 5)}}});
    Step();
    // Discards the list request, so the next comparison holds just what the tap sent.
    server.Take();
    Bag().ViewModelList[0]->ClickCommand.Execute();
    Step();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{153}, {{1, kPill}})});
    // The dialog has no entries of its own; the menu to choose from comes with this push.
    server.Push(SubEventCode{1509}, {{1, "五颗"}, {2, List{"使用"}}});
    Step();
    ASSERT_TRUE(视图_道具实例详情::Instance);
    ASSERT_FALSE(视图_道具实例详情::Instance->MenuItems.empty());
    视图_道具实例详情::Instance->MenuItems[0]->ClickCommand.Execute();
    Step();
    // Key 3 proves that the general given to Open travelled through the bag into the dialog.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{151}, {{1, kPill}, {2, "使用"}, {3, kGeneral}})});
    EXPECT_FALSE(Bag().IsVisible());
}

TEST_F(GeneralBagTest, APageTabIsItsNameOrElseAll) {
    Open(std::string("武将经验丹"), kGeneral);
    Bag().ClickPageTab.Execute("神兵");
    EXPECT_EQ(*Bag().PageTab, AnimalInventoryPageTab::神兵);
    // The tab stands on 神兵 by now, so falling back to 全部 is a visible change and not the starting
    // value.
    Bag().ClickPageTab.Execute("别的");
    EXPECT_EQ(*Bag().PageTab, AnimalInventoryPageTab::全部);
}

}  // namespace
}  // namespace vesk::test
