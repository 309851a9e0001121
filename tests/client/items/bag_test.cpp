/*
 * Drives the bag view from both ends: the server's pushes fill, change and free its slots, and its
 * commands and slot clicks must send the right requests. The full list holds every slot, while
 * three tab lists show parts of it and the temporary bag has a list of its own. Item pushes of the
 * main bag are 150 for the whole list, 152 to remove, 154 to add and 155 to change; the temporary
 * bag uses 1505, 1507, 1506 and 1517 for the same.
 */
#include "client/items/bag.h"

#include "tests/support/items/items_test.h"

namespace vesk::test {
namespace {

using Op = OperationEventCode;

// The type is a 16-bit number and the amount a 32-bit one, as in the single pushes below.
ParameterTable Item(uint64_t id, int16_t type, int32_t amount = 1) {
    return {{0, Id(id)}, {2, type}, {3, amount}, {4, false}};
}

struct BagTest : ItemsTest {
    /// What the bag sends when it is shown anew.
    Requests Reopen() {
        // Hiding first makes the next Show a real change; whatever was sent up to then is thrown
        // away.
        bag.View->Hide(true);
        server.Take();
        bag.View->Show(true);
        return server.Take();
    }
    static Texts Items(const 视图_背包::Slots& slots) {
        Texts lines;
        for (const auto& slot : slots) {
            // Emptied slots are passed over. The index is the slot's place in the whole bag, so a
            // tab can begin with 3.
            if (slot->IsUiReady) lines.push_back(Format("{0}:{1}×{2}", slot->Index, slot->Name, slot->Amount));
        }
        return lines;
    }
    auto Unlocked() const {
        return std::ranges::count_if(bag.FullViewModelList, [](const auto& slot) { return !slot->Locked; });
    }

    视图_背包& bag = Load<视图_背包>();
};

TEST_F(BagTest, ShowingTellsTheServerWhatTheClientHolds) {
    EXPECT_EQ(Reopen().at(0), Request(Op{150}, {{1, 0}}));
    EXPECT_EQ(bag.CurrentInventory, 视图_背包::InventoryNumber::全部);
    // Removes an item that is not held; the bag stays empty, yet the number it reports goes from 0
    // to 250.
    server.Push(SubEventCode{152}, {{1, Id(1)}});
    EXPECT_EQ(Reopen().at(0), Request(Op{150}, {{1, 250}}));

    const DateTime updated = DateTime::Today();
    server.Push(SubEventCode{110}, {{16, updated}, {20, 800}, {22, 900}, {5, 36}, {31, uint8_t{1}}, {2, 7}});
    server.Push(SubEventCode{150}, {{1, List{Item(0xab, 10, 5), Item(0x1cd, 20, 7)}}});
    // The time from the 110 push is sent back unchanged in the last request.
    EXPECT_EQ(Reopen(), (Requests{Request(Op{150}, {{1, 1651175385}}), Request(Op{111}, {{1, 123}}),
                                  Request(Op{110}, {{1, updated}})}));
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", bag.PlayerId, bag.Level, bag.Stage, bag.PlayerPower, bag.TotalPower),
              "7 36 1 800 900");
    EXPECT_EQ(bag.LevelText, "1转 36级");
    // With stage 0 the label loses its first part.
    server.Push(SubEventCode{110}, {{5, 37}, {31, uint8_t{0}}});
    EXPECT_EQ(bag.LevelText, "37级");
}

TEST_F(BagTest, AListIsSortedByFunctionAndSpreadOverTheTabs) {
    server.Push(SubEventCode{150}, {{1, List{Item(9, 10)}}});
    // Replaces the earlier list, so item 9 is gone. Of the seven entries, the bare 7 and the item
    // with id 0 are skipped, which leaves five.
    server.Push(SubEventCode{150},
                {{1, List{Item(1, 999), Item(2, 40), Item(3, 20), 7, Item(0, 10), Item(4, 30), Item(5, 10, 3)}}});
    EXPECT_EQ(Items(bag.FullViewModelList), (Texts{"1:黄芪×3", "2:青釭剑×1", "3:碎片×1", "4:玉葫×1", "5:神秘物品×1"}));
    // The three tabs share out the five items, each keeping its index from the full list.
    EXPECT_EQ(Items(bag.SlotViewModelList1), Texts{"3:碎片×1"});
    EXPECT_EQ(Items(bag.SlotViewModelList3), (Texts{"1:黄芪×3", "5:神秘物品×1"}));
    EXPECT_EQ(Lines(bag.SlotViewModelList2,
                    [](auto& slot) { return Format("{0} {1} {2}", slot.Label, slot.ShowSBLabel, slot.ShowXQLabel); }),
              (Texts{"三级神兵 True False", "二阶仙器 False True"}));
}

TEST_F(BagTest, LockedSlotsAreFilledTooAndTheSurplusIsDropped) {
    EXPECT_EQ(Unlocked(), 36);
    // 36 slots are open before the server says anything. A count of 500 opens only the 198 that
    // exist, though FreeSlotAmount keeps the 500.
    for (const auto& [count, unlocked] : {std::pair{0, 0}, {500, 198}, {42, 42}}) {
        server.Push(SubEventCode{1511}, {{1, count}});
        EXPECT_EQ(Unlocked(), unlocked);
        EXPECT_EQ(bag.FreeSlotAmount, count);
    }
    List many;
    // More than the bag can hold: 198 items go in, past the 42 open slots, and the last two are
    // dropped with a log line.
    for (uint64_t id = 1; id <= 200; ++id) many.push_back(Item(id, 10));
    server.Push(SubEventCode{150}, {{1, many}});
    EXPECT_TRUE(log.Has("背包已满"));
    EXPECT_EQ(bag.UsedSlotAmount, 198);
    // A push without a list empties the bag, and the slots are locked again beyond the 42 of the
    // last count.
    server.Push(SubEventCode{150});
    EXPECT_EQ(Unlocked(), 42);
}

TEST_F(BagTest, SinglePushesFillChangeAndFreeSlots) {
    for (uint64_t id = 1; id <= 3; ++id) server.Push(SubEventCode{154}, {{1, Id(id)}, {2, int16_t{10}}, {3, 1}});
    // An amount of 0 frees the slot just as a removal does.
    server.Push(SubEventCode{155}, {{1, Id(1)}, {2, 0}});
    server.Push(SubEventCode{155}, {{2, 77}, {4, true}});  // names no item
    EXPECT_TRUE(bag.FullViewModelList[0]->Amount == 0 && !bag.FullViewModelList[0]->Locked);
    server.Push(SubEventCode{152}, {{1, Id(2)}});
    server.Push(SubEventCode{155}, {{1, Id(3)}, {2, 8}, {3, true}, {4, true}});
    // Slots 1 and 2 are free by now, and the new item takes the first. The tab still lists it
    // last, as it goes by arrival and not by index.
    server.Push(SubEventCode{154}, {{1, Id(4)}, {2, int16_t{10}}, {3, 2}});
    EXPECT_EQ(Items(bag.SlotViewModelList3), (Texts{"3:黄芪×8", "1:黄芪×2"}));
    EXPECT_EQ(bag.SlotViewModelList3.size(), 2);
    EXPECT_EQ(bag.UsedSlotAmount, 2);
    // Both flags came with the change push; here Locked is set on a slot that is within the open
    // ones.
    EXPECT_TRUE(bag.FullViewModelList[2]->Bind && bag.FullViewModelList[2]->Locked);
}

TEST_F(BagTest, TabsButtonsAndSlotsSendTheirRequests) {
    // Ordered so that every click changes the tab, ending on 0.
    const std::pair<Command*, int32_t> tabs[] = {
        {&bag.ClickInventory3, 2}, {&bag.ClickInventoryTemp, 4}, {&bag.ClickInventory2, 1}, {&bag.ClickInventory1, 0}};
    for (const auto& [command, index] : tabs) {
        command->Execute();
        EXPECT_EQ(bag.InventoryIndex, index);
    }
    // Discards the requests sent by the tab clicks above.
    server.Take();
    server.Push(SubEventCode{150}, {{1, List{Item(1, 10)}}});
    for (Command* command : {&bag.ClickInventory3, &bag.ClickInventoryTemp, &bag.整理背包, &bag.点击扩展背包按钮,
                             &bag.FullViewModelList[0]->ClickCommand})
        command->Execute();
    // Five clicks, five requests, in the same order. The number sent for a tab is not its index:
    // tab 2 sends 200 and tab 4 sends 1.
    EXPECT_EQ(server.Take(), (Requests{Request(Op{1510}, {{1, uint8_t{200}}}), Request(Op{1510}, {{1, uint8_t{1}}}),
                                       Request(Op{158}), Request(Op{1511}), Request(Op{153}, {{1, Id(1)}})}));
    EXPECT_EQ(*UiState::SelectedPropId, Id(1));

    // An empty slot can be selected too, but sends nothing and clears the selected id.
    bag.FullViewModelList[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{});
    EXPECT_TRUE(!bag.FullViewModelList[0]->Selected && bag.FullViewModelList[1]->Selected);
    EXPECT_EQ(*UiState::SelectedPropId, ObjectId::Empty);
}

TEST_F(BagTest, TheTemporaryBagKeepsTheServersOrderAndWaitsForItsWord) {
    // Kept as sent, type 20 before type 10; the main bag would sort them the other way round.
    server.Push(SubEventCode{1505}, {{1, List{Item(1, 20), Item(2, 10)}}});
    EXPECT_EQ(Reopen().back(), Request(Op{1505})) << "the list has chosen its tab";
    server.Push(SubEventCode{1506}, {{1, Id(3)}, {2, int16_t{30}}, {3, 1}});
    server.Push(SubEventCode{1517}, {{1, Id(2)}, {2, 6}});
    // Item 9 is not in the bag, so this changes nothing.
    server.Push(SubEventCode{1507}, {{1, Id(9)}});
    server.Push(SubEventCode{1507}, {{1, Id(1)}});
    // With item 1 removed, position 1 holds item 3. The click only asks for it: the item stays
    // listed until the server removes it.
    bag.SlotViewModelListTemp[1]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(Op{1508}, {{1, Id(3)}})});
    EXPECT_EQ(Items(bag.SlotViewModelListTemp), (Texts{"2:黄芪×6", "3:青釭剑×1"}));
}

}  // namespace
}  // namespace vesk::test
