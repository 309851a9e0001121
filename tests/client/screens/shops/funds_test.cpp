/*
 * Checks the month card, the welfare fund and the ingot log. Each test loads its screen, opens it
 * through its node, compares the requests sent on show, and, for the fund and the log, pushes
 * lists to see how the rows are built. Requests are compared as whole lists, so their order and
 * the absence of extra ones count too.
 */
#include "client/screens/shops/funds.h"

#include "client/screens/shops/ingot_log.h"
#include "client/screens/shops/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct FundsTest : ScreenTest {
    // Empties the queue of whatever starting up has sent, so the first comparison in a test sees
    // just what opening the screen causes.
    FundsTest() : ScreenTest({RegisterShops}) { server.Take(); }

    static Value Award(int32_t level, uint8_t status) {
        return ParameterTable{{1, level}, {2, int32_t{100}}, {3, status}};
    }
};

TEST_F(FundsTest, TheMonthCardAsksForDeliveriesFirstAndHidesThePanelOffTheOfficialChannel) {
    auto& card = Load<视图_超级月卡>();
    OpenNode("其他", "超级月卡");
    // The order is part of the check: 3502 has to go out before 3114.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3502}), Request(OperationEventCode{3114})}));
    EXPECT_FALSE(card.ShowPanel);
}

TEST_F(FundsTest, TheWelfareFundListsItsLevelsAndClaimsWhateverTheStatus) {
    auto& fund = Load<视图_福利基金>();
    OpenNode("其他", "福利基金");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3448})});

    server.Push(SubEventCode{3448}, {{1, true}, {2, int32_t{4}}, {3, List{Award(10, 2), Award(20, 1), Award(30, 0)}}});
    ASSERT_EQ(fund.ItemList.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{fund.ItemList[0]->Tag, fund.ItemList[1]->Tag, fund.ItemList[2]->Tag}),
              (std::vector<std::string>{"已领取", "领取", "未达到"}));
    // The first level is already claimed, and the click still sends 3129. The key is the level,
    // 10, not the row index.
    fund.ItemList[0]->ClickCommand.Execute();
    fund.购买基金.Execute();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3129}, {{1, int32_t{10}}}), Request(OperationEventCode{3130})}));

    // Key 3 is missing here, which must count as an empty list and remove the three old rows.
    server.Push(SubEventCode{3448}, {{1, false}, {2, int32_t{0}}});
    EXPECT_TRUE(fund.ItemList.empty());
    EXPECT_FALSE(fund.IsFundActive);
    EXPECT_EQ(fund.FundState, "未购买");
}

TEST_F(FundsTest, TheIngotLogSignsEachAmountAndKeepsOnlyTheLastList) {
    auto& log_screen = Load<视图_元宝变更记录>();
    OpenNode("其他", "元宝变更记录");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{163})});

    auto change = [](uint8_t kind, int32_t amount) {
        return ParameterTable{{1, kind}, {2, amount}, {3, int32_t{500}}, {4, DateTime(2024, 3, 5, 8, 9, 10)}};
    };
    server.Push(SubEventCode{163}, {{1, List{change(204, 1)}}});
    // The sign depends on the amount, not on the kind: kind 204 showed a gain in the push before
    // and shows a loss here. Just amounts above zero get a plus, so 0 reads as -0. INT32_MIN is
    // included because its positive counterpart doesn't fit an int32_t, so the text can't be made
    // by negating it in that type. Kind 99 falls into the general 其他 label, while 0 reads 未知.
    server.Push(SubEventCode{163}, {{1, List{change(209, 25), change(204, -25), change(0, 0), change(99, INT32_MIN)}}});
    std::vector<std::string> shown;
    for (const auto& row : log_screen.ViewModelList) shown.push_back(*row->Kind + " " + *row->Amount);
    EXPECT_EQ(shown, (std::vector<std::string>{"抽奖得奖 +25", "商店购物 -25", "未知 -0", "其他 -2147483648"}));
    // The time is cut to the minute, so the 10 seconds passed in are not shown.
    EXPECT_EQ(log_screen.ViewModelList[0]->Time, "2024-03-05 08:09");
    EXPECT_EQ(log_screen.ViewModelList[0]->Balance, 500);

    // An empty list is a valid answer and clears the log; it isn't treated as nothing new.
    server.Push(SubEventCode{163}, {{1, List{}}});
    EXPECT_TRUE(log_screen.ViewModelList.empty());
}

}  // namespace
}  // namespace vesk::test
