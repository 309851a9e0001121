/*
 * Plays server pushes into the lottery screen and checks which cells light, which prizes pop up
 * and which requests go out. A ring push lays out the cells, then a result push names the winning
 * prize id, and the highlight travels over later frames until `lotterying` falls. Tests therefore
 * step the clock, mostly through Watch, before they read the prizes. `server.Take()` hands over
 * the requests gathered since the last call, so each check sees only what came after the one
 * before.
 */
#include "client/screens/shops/lottery.h"

#include "client/items/obtained_items.h"
#include "client/items/register.h"
#include "client/screens/shops/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct LotteryTest : ScreenTest {
    LotteryTest() : ScreenTest({RegisterItems, RegisterShops}) {
        // Members are built before this body runs, so the screen is already loaded here; the rows
        // only have to be in place before the first push.
        for (int16_t item = 1; item <= 10; ++item) tables.Add(PropObject{.Id = item, .Icon = Format("奖{0}", item)});
        tables.Add(AnimalObject{.Id = 8, .AnimalName = "赵云"});
    }

    /// A ring of `cells` prizes; prize id 100 + n on cell n.
    void PushRing(int cells, bool pending = false) {
        List prizes;
        for (int cell = 0; cell < cells; ++cell) {
            // Items cycle through the ten ids in the table: cell 9 holds item 10, and a cell 10
            // would hold item 1 again.
            prizes.push_back(ParameterTable{{1, int32_t{100 + cell}}, {2, static_cast<int16_t>(cell % 10 + 1)}});
        }
        server.Push(SubEventCode{3100}, {{1, int32_t{20}}, {2, int32_t{3}}, {3, prizes}, {4, pending}, {5, false}});
    }
    // The prize id alone decides the cell. Prize 105 lies on cell 5, which shows item 6, yet the
    // pop-up lists item 4, because the won items come in their own list.
    void PushResult(int32_t prize, int16_t item = 4, SubEventCode code = SubEventCode{3101}) {
        server.Push(code, {{1, prize}, {2, List{IntIntItem{item, 2}}}, {3, List{IntIntItem{8, 1}}}});
    }
    int Highlighted() const {
        for (size_t i = 0; i < screen.LotteryItemList.size(); ++i) {
            if (screen.LotteryItemList[i]->Selected) return static_cast<int>(i);
        }
        return -1;
    }
    /// Each cell that lights up, until the ring rests.
    std::vector<int> Watch() {
        std::vector<int> lit;
        for (size_t i = 0; i < screen.LotteryItemList.size(); ++i) {
            auto& cell = *screen.LotteryItemList[i];
            cell.PropertyChanged.Listen(&cell, [&lit, &cell, i](std::string_view name) {
                // Going dark raises the same property, so only a change to selected is recorded.
                if (name == "Selected" && cell.Selected) lit.push_back(static_cast<int>(i));
            });
        }
        StepUntil([&] { return !screen.lotterying; }, 20);
        return lit;
    }
    std::vector<int32_t> Won() const {
        std::vector<int32_t> amounts;
        // These are the item ids of the rows, not how many of each were won.
        for (const auto& row : 视图_获得道具提示::Instance->ViewModelList) amounts.push_back(row->Meta->Id);
        return amounts;
    }

    视图_福利抽奖& screen = Load<视图_福利抽奖>();
};

TEST_F(LotteryTest, TheRingTurnsBackwardsAtLeastFiveStepsAndStopsOnThePrize) {
    struct Case {
        int cells;
        int32_t prize;
        std::vector<int> lit;
    };
    // From cell 0, cell 5 is five steps back and ends the run at once. Cell 6 is only four steps
    // back, so the ring makes another whole turn, 14 steps in all. With three cells, cell 1 is
    // passed after two steps and taken after five.
    for (const Case& c :
         {Case{10, 105, {0, 9, 8, 7, 6, 5}}, Case{10, 106, {0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6}},
          // The server chose a ring of three.
          Case{3, 101, {0, 2, 1, 0, 2, 1}}}) {
        PushRing(c.cells);
        PushResult(c.prize);
        EXPECT_EQ(Watch(), c.lit) << c.cells << " cells, prize " << c.prize;
        // Still one entry in the later rounds: each result replaces the pop-up's rows instead of
        // adding to them.
        EXPECT_EQ(Won(), std::vector<int32_t>{4});
        ASSERT_EQ(screen.AnimalItemList.size(), 1u);
        EXPECT_EQ(*screen.AnimalItemList[0]->Name, "赵云");
        EXPECT_EQ(screen.nextOne, 0);
        EXPECT_EQ(screen.totalCount, 0);
    }
}

TEST_F(LotteryTest, APrizeOnNoCellGivesUpAfterAHundredStepsWithoutAPopUp) {
    PushRing(10);
    PushResult(999);
    StepSeconds(9.5);
    EXPECT_TRUE(screen.lotterying);
    StepUntil([&] { return !screen.lotterying; }, 5);
    // The first light on cell 0 counts as a step, so a hundred steps make 99 moves back: 0 - 99 is
    // 1 modulo 10.
    EXPECT_EQ(Highlighted(), 1);
    EXPECT_EQ(screen.totalCount, 0);
    EXPECT_TRUE(Won().empty());
}

TEST_F(LotteryTest, WithoutCellsThePrizesShowAtOnce) {
    PushRing(0);
    PushResult(105);
    // No frame is stepped in between, so the prizes must show within the push itself.
    EXPECT_FALSE(screen.lotterying);
    EXPECT_EQ(Won(), std::vector<int32_t>{4});
}

TEST_F(LotteryTest, ASecondResultWaitsForTheFirstAndKeepsItsOwnPrizes) {
    PushRing(10);
    PushResult(105, 4);
    Step(3);
    // Arrives while the first run is still turning. Its item 7 must not replace item 4 in the
    // first pop-up.
    PushResult(106, 7, SubEventCode{3102});
    StepUntil([&] { return !screen.AnimalItemList.empty(); }, 5);
    EXPECT_EQ(Won(), std::vector<int32_t>{4});
    EXPECT_TRUE(screen.lotterying);  // the second's turn
    EXPECT_EQ(Watch(), (std::vector<int>{0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8, 7, 6}));
    EXPECT_EQ(Won(), std::vector<int32_t>{7});
}

TEST_F(LotteryTest, DrawsWaitForTheRingToRestAndTheScreenLeavingStopsIt) {
    PushRing(10);
    screen.BuySingleCommand.Execute();
    screen.BuyTenCommand.Execute();  // before any result: sent too
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3101}, {{1, false}}),
                                       Request(OperationEventCode{3102}, {{1, false}})}));

    PushResult(106);
    Step(5);
    // The switch for automatic buying still flips while the ring turns; only the draws are held
    // back.
    screen.AutoBuyCommand.Execute();
    screen.BuySingleCommand.Execute();
    screen.BuyTenCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    EXPECT_TRUE(screen.AutoBuy);

    screen.SetEnabled(false);
    screen.SetEnabled(true);
    EXPECT_FALSE(screen.lotterying);
    screen.BuyTenCommand.Execute();
    // The flag sent with a draw is now true, so the switch has outlived the disabling of the
    // screen.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3102}, {{1, true}})});
}

TEST_F(LotteryTest, EveryListTellsOfAPendingItemAndTheLogShowsTheLatestFirst) {
    int pending = 0;
    screen.PropertyChanged.Listen(&screen, [&](std::string_view name) { pending += name == "HasPendingItem"; });
    PushRing(10, true);
    PushRing(10, true);
    // Setting false on a value that is already false notifies nobody, so of the four settings only
    // the last three count.
    EXPECT_EQ(pending, 3);  // false, true, false, true
    EXPECT_TRUE(screen.HasPendingItem);

    server.Push(SubEventCode{3128}, {{1, List{std::string("a"), std::string("b"), std::string("c")}}});
    // A single line goes to the front, while the list before it arrived oldest first and was
    // turned round.
    server.Push(SubEventCode{3129}, {{1, std::string("d")}});
    std::vector<std::string> lines;
    for (const auto& line : screen.LogList) lines.push_back(line->Log);
    EXPECT_EQ(lines, (std::vector<std::string>{"d", "c", "b", "a"}));
    server.Push(SubEventCode{3125}, {{1, int32_t{5000}}});
    EXPECT_EQ(screen.TotalBonus, 5000);
}

TEST_F(LotteryTest, RewardsOfDrawsMadeAreClaimedWithTheirByteIdAndExchangesWithTheirId) {
    screen.查看累充.Execute();
    server.Push(SubEventCode{3520}, {{1, List{ParameterTable{{1, uint8_t{2}},
                                                             {2, std::string("累计抽奖30次")},
                                                             {3, List{IntIntItem{3, 1}, IntIntItem{99, 1}}},
                                                             {4, uint8_t{1}}}}},
                                     {2, int32_t{1234}}});
    EXPECT_EQ(screen.TotalPay, 1234);  // a count of draws, not fen
    ASSERT_EQ(screen.TotalPayItemList.size(), 1u);
    auto& award = *screen.TotalPayItemList[0];
    // Item 99 is not in the table, so only item 3 is left in the row.
    EXPECT_EQ(award.PropList.size(), 1u);
    EXPECT_TRUE(award.Claimable);
    award.ClickCommand.Execute();

    screen.AddExchangeItem(77, MetaTable<PropObject>::ById(3));
    screen.ExchangeItemList[0]->ExchangeCommand.Execute();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3520}), Request(OperationEventCode{3521}, {{1, uint8_t{2}}}),
                        Request(OperationEventCode{3103}, {{1, int32_t{77}}})}));
}

}  // namespace
}  // namespace vesk::test
