/*
 * Checks the recharge centre from both sides: pushes that fill its tabs, and commands that must
 * send the right requests. Payments get the closest look, since a payment order from the server
 * may reach the payment bridge only when this client has placed an order that still waits for its
 * answer. A fake bridge records what would have been paid and can act as a missing or failing app.
 * The month card and growth fund tests also load a second screen, which must show the same push as
 * the centre.
 */
#include "client/screens/shops/recharge.h"

#include "client/screens/shops/funds.h"
#include "client/screens/shops/register.h"
#include "client/services/payment.h"
#include "client/ui/notices/top_message.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct FakePayment final : PaymentBridge {
    std::vector<std::string> orders;
    bool installed = true;
    bool fails = false;

    bool alipay(std::string_view prepay_id) override {
        // Throws before the order is recorded, so a failed payment leaves no entry in `orders`. A
        // missing app does leave one, because the id is stored before `installed` is returned.
        if (fails) throw std::runtime_error("the activity is gone");
        orders.emplace_back(prepay_id);
        return installed;
    }
};

struct RechargeTest : ScreenTest {
    RechargeTest() : ScreenTest({RegisterShops}) {
        // The test keeps its own pointer to the bridge, so it can change `installed` and `fails`
        // between two payments.
        PaymentBridge::Current = payment;
        tables.Add(PropObject{.Id = 20, .Icon = "招募令"});
        // The screen member is loaded before this body runs; whatever that sent is dropped here,
        // so that tests compare only their own requests.
        server.Take();
    }

    static Value Award(uint8_t id, uint8_t status, std::vector<IntIntItem> items) {
        return ParameterTable{{1, id}, {2, std::string("累计充值6元")}, {3, items}, {4, status}};
    }
    static Value Stage(uint8_t id) {
        return ParameterTable{{1, id}, {2, std::string("月卡")}, {3, std::string("每日领元宝")}, {4, int32_t{30}}};
    }
    // The screen shows the return less the price: a price of 100 and a return of 130 give 30.
    static Value Fund(uint8_t id, int32_t price, int32_t month_return) {
        return ParameterTable{{1, id}, {2, price}, {5, month_return}, {9, std::string("小康基金")}, {10, true}};
    }

    std::shared_ptr<FakePayment> payment = std::make_shared<FakePayment>();
    视图_充值& screen = Load<视图_充值>();
};

TEST_F(RechargeTest, ShowingAsksForDeliveriesThenThePacksAndEachTabAsksForItsOwn) {
    OpenNode("其他", "充值");
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3502}), Request(OperationEventCode{3444})}));
    EXPECT_EQ(screen.PageTab, PayPageTab::超值礼包);

    std::vector<int> places;
    // The last name belongs to no tab and falls back to page 0, the same as the first.
    for (const char* tab : {"超值礼包", "限时礼包", "累积充值", "超级月卡", "成长基金", "没有这页"}) {
        screen.ClickPageTab.Execute(std::string(tab));
        places.push_back(screen.PageIndex);
    }
    EXPECT_EQ(places, (std::vector{0, 1, 2, 3, 4, 0}));
    // Six clicks make four requests, so two of them ask the server for nothing.
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3444}), Request(OperationEventCode{3518}),
                                       Request(OperationEventCode{3114}), Request(OperationEventCode{3123})}));
    EXPECT_EQ(screen.PageTab, PayPageTab::超值礼包);

    screen.官方充值.Execute(std::string("B2"));
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3500}, {{1, std::string("B2")}, {2, int32_t{1}}})}));
}

TEST_F(RechargeTest, BasicDataShowsUnboughtPacksAndUnclampedLimits) {
    // Keys 2 to 7 count purchases of packs B1 to B6. A pack shows while its count is zero or its
    // key is absent, so only B2, with key 3 at 1, is hidden.
    server.Push(SubEventCode{3521}, {{1, true},
                                     {2, int32_t{0}},
                                     {3, int32_t{1}},
                                     {7, int32_t{0}},
                                     {8, int32_t{1}},
                                     {9, int32_t{5}},
                                     {10, uint8_t{2}},
                                     {15, true},
                                     {16, int32_t{4}},
                                     {17, uint8_t{6}}});
    EXPECT_TRUE(screen.HasPendingItem);
    EXPECT_EQ((std::vector<bool>{*screen.ShowB1, *screen.ShowB2, *screen.ShowB3, *screen.ShowB4, *screen.ShowB5,
                                 *screen.ShowB6}),
              (std::vector<bool>{true, false, true, true, true, true}));
    // C1 may be bought once and C2 three times: 1 - 1 leaves 0, and 3 - 5 leaves -2. The amounts
    // keep the negative value, while the notes stop at 0.
    EXPECT_EQ(screen.PayC1Amount, 0);
    EXPECT_EQ(screen.PayC2Amount, -2);
    EXPECT_EQ(screen.PayStep1, 2);
    EXPECT_EQ(screen.PayStep6, 6);
    EXPECT_TRUE(screen.ShowW1);
    EXPECT_EQ(screen.W1RemainAmount, 4);
    // What the cards say: a step once one is reached, and purchases left of no fewer than none.
    EXPECT_EQ((std::vector<std::string>{screen.PayStep1Note, screen.PayStep2Note, screen.PayStep6Note, screen.PayC1Note,
                                        screen.PayC2Note}),
              (std::vector<std::string>{"已升至第2档", "", "已升至第6档", "还可购买 0 次", "还可购买 0 次"}));
    EXPECT_TRUE(!screen.ShowC1 && !screen.ShowC2 && !screen.AllPacksBought);

    // A counter at the edge of its width gives the nearest amount instead of wrapping.
    server.Push(SubEventCode{3521}, {{9, std::numeric_limits<int32_t>::min()}});
    // 3 less the smallest int32 is beyond the largest one, so the result stays at that end of the
    // range.
    EXPECT_EQ(screen.PayC2Amount, std::numeric_limits<int32_t>::max());
    // The push carries no key 1, and the flag falls back to false: each push is the whole state,
    // not a change to the last one. C1 likewise returns to one purchase left.
    EXPECT_FALSE(screen.HasPendingItem);
    EXPECT_TRUE(screen.ShowC1 && screen.ShowC2);
    EXPECT_EQ(screen.PayC1Note, "还可购买 1 次");

    // Uses up every pack at its own limit: C1 after one, C2 after three, and B1 to B6 after one
    // each.
    ParameterTable bought{{8, int32_t{1}}, {9, int32_t{3}}};
    for (uint8_t key = 2; key <= 7; ++key) bought.Set(key, int32_t{1});
    server.Push(SubEventCode{3521}, bought);
    EXPECT_TRUE(screen.AllPacksBought);
}

TEST_F(RechargeTest, CumulativeRewardsKeepARowWithoutKnownItemsAndClaimWhateverTheStatus) {
    server.Push(SubEventCode{3519},
                {{1, List{Award(1, 2, {{20, 3}, {999, 1}}), Award(2, 0, {{999, 1}})}}, {2, int32_t{12999}}});
    // The amount comes in fen and is cut to whole yuan: 12999 gives 129, not 130.
    EXPECT_EQ(screen.TotalPay, 129);
    ASSERT_EQ(screen.TotalPayItemList.size(), 2u);
    const auto& first = *screen.TotalPayItemList[0];
    // Item 999 is not in the table and is dropped from the first row. The second row has no other
    // item, yet the row itself stays.
    ASSERT_EQ(first.PropList.size(), 1u);
    EXPECT_EQ(first.PropList[0]->Sprite, "招募令");
    EXPECT_EQ(first.PropList[0]->Amount, 3);
    EXPECT_EQ(first.Tag, "已领取");
    EXPECT_TRUE(screen.TotalPayItemList[1]->PropList.empty());

    // Both clicks send a claim, for status 0 and also for status 2, whose row is tagged as already
    // received.
    screen.TotalPayItemList[1]->ClickCommand.Execute();
    screen.TotalPayItemList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3519}, {{1, uint8_t{2}}}),
                                       Request(OperationEventCode{3519}, {{1, uint8_t{1}}})}));
}

TEST_F(RechargeTest, APaymentStartsOnlyOnceForEachOrderThatThisClientPlaced) {
    const auto order = [&](std::string prepay_id) {
        server.Push(SubEventCode{3500}, {{1, std::move(prepay_id)}, {2, std::string("B1")}});
    };
    const auto warnings = [&](std::string_view part) {
        const auto count = std::ranges::count_if(
            log.Lines(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
        // Clearing here makes each count cover only the lines logged since the previous call.
        log.Clear();
        return static_cast<size_t>(count);
    };
    // Pushes that answer nothing the player asked for.
    for (int i = 0; i < 31; ++i) order(Format("wx{0}", i));
    EXPECT_TRUE(payment->orders.empty());
    EXPECT_EQ(warnings("a payment order came for no order that this client placed: no payment starts"), 31u);

    // A refused order has no answer, so eleven orders leave one waiting, not eleven: the rest of a flood starts none.
    for (int i = 0; i < 11; ++i) screen.官方充值.Execute(std::string("B1"));
    EXPECT_EQ(PaymentOrders::Waiting(), 1u);
    // The first push uses up the one waiting order and starts wx0; the other 30 find nothing
    // waiting.
    for (int i = 0; i < 31; ++i) order(Format("wx{0}", i));
    EXPECT_EQ(payment->orders, (std::vector<std::string>{"wx0"}));
    EXPECT_EQ(warnings("a payment order came for no order that this client placed: no payment starts"), 30u);
    EXPECT_EQ(server.Take().size(), 11u);  // the orders, and no more

    // An id that is empty, missing or too long answers its order and starts nothing.
    const auto placed_then = [&](const std::function<void()>& answer) {
        screen.官方充值.Execute(std::string("B1"));
        answer();
    };
    placed_then([&] { order(""); });
    placed_then([&] { server.Push(SubEventCode{3500}, {{2, std::string("B1")}}); });
    placed_then([&] { order(std::string((1 << 20) - 64, 'x')); });  // about the most that a message holds
    // An id of exactly the longest length is still accepted, so the limit is inclusive.
    placed_then([&] { order(std::string(PaymentOrders::kLongestPrepayId, 'y')); });
    // Nothing waits any more, because the three bad ids used up their orders just as the good one
    // did. Had one been left over, wx99 would start here and the size below would be 3.
    order("wx99");
    EXPECT_EQ(payment->orders.size(), 2u);
    EXPECT_EQ(payment->orders.back(), std::string(PaymentOrders::kLongestPrepayId, 'y'));
    EXPECT_EQ(warnings("bytes long: no payment starts"), 3u);

    // An order that had no answer within the minute is taken to have been turned down.
    screen.官方充值.Execute(std::string("B1"));
    // One second past the limit, so the order has surely lapsed when its answer comes.
    StepSeconds(PaymentOrders::kAnswerSeconds + 1);
    order("wx100");
    EXPECT_EQ(payment->orders.size(), 2u);
    EXPECT_EQ(PaymentOrders::Waiting(), 0u);

    // The month card is bought for real money too, and its answer may be a payment order: one, as for a pack.
    screen.购买月卡.Execute(std::string("月卡"));
    order("wx101");
    order("wx102");
    EXPECT_EQ(payment->orders.back(), "wx101");
    // The three are wx0, the id of the greatest length, and wx101; wx102 found no order left.
    EXPECT_EQ(payment->orders.size(), 3u);
}

TEST_F(RechargeTest, AMissingPaymentAppIsToldAndABrokenBridgeEndsOnlyItsPayment) {
    screen.官方充值.Execute(std::string("B1"));
    payment->installed = false;
    server.Push(SubEventCode{3500}, {{1, std::string("wx1")}});
    Step(4);
    EXPECT_EQ(TopMessageViewModel::Instance->Message, "未安装支付宝");

    // Emptied so that the check below can tell whether the failing bridge raises a notice of its
    // own.
    TopMessageViewModel::Instance->Message = "";
    payment->installed = true;
    payment->fails = true;
    screen.官方充值.Execute(std::string("B1"));
    server.Push(SubEventCode{3500}, {{1, std::string("wx2")}});
    Step(4);
    // Only wx1 is here, since the fake throws before it would record wx2.
    EXPECT_EQ(payment->orders, (std::vector<std::string>{"wx1"}));
    EXPECT_EQ(log.TakeErrors("error in a handler of 视图_充值"), 1u);
    EXPECT_EQ(TopMessageViewModel::Instance->Message, "");

    // The dispatch goes on after the failure.
    server.Push(EventCode{50}, {{1, int32_t{7}}, {2, int32_t{3000}}});
    EXPECT_EQ(screen.Crystal, 7);
    EXPECT_EQ(screen.Gold, 3000);
}

TEST_F(RechargeTest, TheRechargePushOpensTheCentre) {
    server.Push(SubEventCode{3442});
    Step(3);
    EXPECT_TRUE(screen.IsVisible());
}

TEST_F(RechargeTest, TheMonthCardColoursTheCurrentStageInTheCentreAndItsTwin) {
    // Loaded before the push, so that both screens are there to receive it.
    auto& twin = Load<视图_超级月卡>();
    // Key 1 is the id of the current stage and key 6 holds all the stages, so of the three rows
    // only the one with id 2 turns green. The expiry time is shown as a date alone.
    server.Push(SubEventCode{3114}, {{1, uint8_t{2}},
                                     {2, int32_t{40}},
                                     {3, DateTime(2025, 3, 5, 8, 9, 10)},
                                     {4, true},
                                     {6, List{Stage(1), Stage(2), Stage(3)}}});
    EXPECT_EQ(twin.ExpireAt, "2025-03-05");
    EXPECT_TRUE(twin.CanReceive);
    EXPECT_EQ(screen.ExpireAt, "2025-03-05");
    EXPECT_EQ(screen.Score, 40);
    std::vector<bool> green;
    for (const auto& row : screen.MonthItemList) green.push_back(row->Color == Color{0, 255, 0, 255});
    EXPECT_EQ(green, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(twin.MonthItemList.size(), 3u);
    EXPECT_EQ(twin.MonthItemList[1]->Id, 2);

    screen.ReceiveCommand.Execute();
    twin.购买月卡.Execute(std::string("月卡"));
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3116}), Request(OperationEventCode{3121})}));
}

TEST_F(RechargeTest, AGrowthFundShowsItsNetMonthlyGainAndDepositsByItsId) {
    auto& twin = Load<视图_成长基金>();
    // The third fund would come to -10 - 2147483647, which is below the int32 range, so it is held
    // at the lowest value instead of wrapping to a large gain.
    server.Push(SubEventCode{3124},
                {{1, List{Fund(1, 100, 130), Fund(2, 500, 450), Fund(3, std::numeric_limits<int32_t>::max(), -10)}}});
    for (const ObservableList<FundItemViewModel>* list : {&screen.ItemList, &twin.ItemList}) {
        ASSERT_EQ(list->size(), 3u);
        EXPECT_EQ((*list)[0]->MonthReturn, 30);
        EXPECT_EQ((*list)[1]->MonthReturn, -50);
        EXPECT_EQ((*list)[2]->MonthReturn, std::numeric_limits<int32_t>::min());
        EXPECT_EQ((*list)[0]->FundName, "小康基金");
    }
    // Row 1 holds fund 2, and the request carries that id as a byte, not the row's place in the
    // list.
    twin.ItemList[1]->BuyCommand.Execute();
    screen.一键领取收益.Execute();
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3124}, {{1, uint8_t{2}}}), Request(OperationEventCode{3125})}));
}

}  // namespace
}  // namespace vesk::test
