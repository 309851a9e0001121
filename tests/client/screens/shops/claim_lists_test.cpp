/*
 * Covers the screens where the player claims rewards from a list: level gifts, online rewards, the
 * cheque pack, official positions and the gift code. Several of them listen to the same push and
 * read different keys or types from it, so tests load two screens side by side and check that each
 * takes its own share. Claims are sent by running a row's command, and a row turns received when a
 * later push confirms it.
 */
#include "client/screens/shops/claim_lists.h"

#include "client/screens/shops/official_rank.h"
#include "client/screens/shops/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct ClaimListsTest : ScreenTest {
    // Item 7 is the one known prop. Gifts that also hold item 99 show that unknown items are left
    // out of the prop list.
    ClaimListsTest() : ScreenTest({RegisterShops}) { tables.Add(PropObject{.Id = 7, .Icon = "药瓶"}); }

    static Value Gift(int16_t id, bool received = false, List items = {}) {
        return ParameterTable{{1, id}, {2, std::string("礼包")}, {3, received}, {4, items}};
    }
    static Value Reward(int16_t target, bool received = false) {
        return ParameterTable{{1, target}, {2, std::string("银币×5")}, {3, received}};
    }
    // Works for any screen whose rows have ShowRedRing, and gives the rings in row order so that a
    // whole list can be compared at once.
    template <class Screen>
    static std::vector<bool> Rings(const Screen& screen) {
        std::vector<bool> rings;
        for (const auto& row : screen.ViewModelList) rings.push_back(row->ShowRedRing);
        return rings;
    }
};

TEST_F(ClaimListsTest, LevelGiftsRingTheRemindedGiftUntilAnyClaim) {
    auto& screen = Load<视图_等级礼包>();
    OpenNode("其他", "等级礼包");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3428})});

    // The reminder names gift 7 before there is any list, so the screen has to remember the id and
    // apply it when the rows are built.
    server.Push(SubEventCode{3435}, {{1, int16_t{7}}});
    server.Push(SubEventCode{3428}, {{1, List{Gift(5), Gift(7, false, {IntIntItem{7, 3}, IntIntItem{99, 1}})}}});
    EXPECT_EQ(Rings(screen), (std::vector<bool>{false, true}));
    ASSERT_EQ(screen.ViewModelList[1]->PropList.size(), 1u);  // item 99 is unknown
    EXPECT_EQ(screen.ViewModelList[1]->PropList[0]->Amount, 3);

    // Claiming gift 5 also drops the reminder for gift 7. The same gifts pushed again therefore
    // come back without a ring.
    screen.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3429}, {{1, int16_t{5}}})});
    server.Push(SubEventCode{3428}, {{1, List{Gift(5), Gift(7)}}});
    EXPECT_EQ(Rings(screen), (std::vector<bool>{false, false}));

    // An id that matches no row must change nothing. The next push marks gift 7 alone, so gift 5
    // stays unreceived although its claim was sent.
    server.Push(SubEventCode{3429}, {{1, int16_t{8}}});  // not listed
    server.Push(SubEventCode{3429}, {{1, int16_t{7}}});
    EXPECT_FALSE(screen.ViewModelList[0]->Received);
    EXPECT_TRUE(screen.ViewModelList[1]->Received);
    EXPECT_EQ(*screen.ViewModelList[1]->Tag, "已领取");
}

TEST_F(ClaimListsTest, OneListPushRebuildsTheOnlineRewardsAndTheChequePackEachByItsRules) {
    auto& online = Load<视图_在线领奖>();
    auto& cheque = Load<视图_支票礼包>();
    // Key 2 is the online minutes and key 3 the cheque total in hundredths. The online screen uses
    // the targets as they are, 5 and 30. The cheque pack multiplies them by ten, so 5 becomes 50,
    // and shows 12345 as 123.45 but compares the whole part, 123. Its second target is 300, hence
    // 未达成.
    server.Push(SubEventCode{3478}, {{1, List{Reward(5, true), Reward(30)}}, {2, int16_t{20}}, {3, int32_t{12345}}});

    EXPECT_EQ(online.ViewModelList[1]->TargetAmount, 30);
    EXPECT_EQ(online.ViewModelList[1]->RealUseAmount, 20);
    EXPECT_EQ(*online.ViewModelList[1]->ProgressText, "在线 30 分钟（已 20 分钟）");
    EXPECT_EQ(*online.ViewModelList[1]->Tag, "未达成");
    EXPECT_EQ(*online.ViewModelList[0]->PropListString, "银币×5");

    EXPECT_EQ(*cheque.RmbAmount, "123.45");
    EXPECT_EQ(cheque.ViewModelList[0]->TargetAmount, 50);
    EXPECT_EQ(cheque.ViewModelList[0]->RealUseAmount, 123);
    EXPECT_TRUE(cheque.ViewModelList[0]->Received);
    EXPECT_EQ(*cheque.ViewModelList[1]->Tag, "未达成");
}

TEST_F(ClaimListsTest, ChequeAmountsBeyondTheNarrowWidthDoNotWrap) {
    auto& cheque = Load<视图_支票礼包>();
    // The target 4000 becomes 40,000, more than an int16_t can hold (32,767), so the row has to
    // keep it in a wider type. The total of 5,000,000 hundredths is 50,000, which reaches it.
    server.Push(SubEventCode{3478}, {{1, List{Reward(4000)}}, {3, int32_t{5'000'000}}});
    EXPECT_EQ(cheque.ViewModelList[0]->RealUseAmount, 50'000);
    EXPECT_EQ(cheque.ViewModelList[0]->TargetAmount, 40'000);
    EXPECT_TRUE(cheque.ViewModelList[0]->Claimable);

    cheque.ViewModelList[0]->ClickCommand.Execute();
    // Key 1 is still sent as int16_t, where 40,000 wraps to 40,000 - 65,536 = -25,536. Key 2
    // carries the full amount.
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3479}, {{1, int16_t{-25536}}, {2, int32_t{40'000}}})});
}

TEST_F(ClaimListsTest, EachClaimPushFitsOneOfTheTwinsAndIsLoggedByTheOther) {
    auto& online = Load<视图_在线领奖>();
    auto& cheque = Load<视图_支票礼包>();
    server.Push(SubEventCode{3478}, {{1, List{Reward(5)}}, {2, int16_t{9}}, {3, int32_t{10000}}});
    online.ViewModelList[0]->ClickCommand.Execute();
    cheque.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3483}, {{1, int16_t{5}}}),
                                       Request(OperationEventCode{3479}, {{1, int16_t{50}}, {2, int32_t{50}}})}));

    // Both screens receive 3479 and tell their own claims apart by the type of key 1: int16_t for
    // online rewards, int32_t for the cheque pack. The one that can't read the value logs the
    // failure and leaves its rows alone.
    server.Push(SubEventCode{3479}, {{1, int16_t{5}}});
    EXPECT_TRUE(online.ViewModelList[0]->Received);
    EXPECT_FALSE(cheque.ViewModelList[0]->Received);
    EXPECT_TRUE(log.Has("读取Dic失败. key=1"));
    server.Push(SubEventCode{3479}, {{1, int32_t{50}}});
    EXPECT_TRUE(cheque.ViewModelList[0]->Received);
}

TEST_F(ClaimListsTest, TheRankPanelShowsProgressAndAnEmptyBarWhenNothingIsNeeded) {
    struct Case {
        int32_t progress, needed;
        std::string text;
        float bar;
    };
    auto& cheque = Load<视图_支票礼包>();
    auto& positions = Load<视图_官职系统>();
    // The bar is progress / needed, so 30 of 120 gives 0.25. The last case has nothing needed and
    // must give 0 instead of dividing by zero.
    for (const Case& c : {Case{30, 120, "30/120", 0.25f}, Case{350, 1000, "350/1000", 0.35f}, Case{5, 5, "5/5", 1.0f},
                          Case{7, 0, "7/0", 0.0f}}) {
        server.Push(
            SubEventCode{3480},
            {{1, uint8_t{3}}, {2, std::string("太守")}, {3, std::string("统领一郡")}, {4, c.progress}, {5, c.needed}});
        // One push feeds the rank panel on both screens, so the same values are expected in each.
        for (const OfficialRankPanel* rank : {&cheque.Rank, &positions.Rank}) {
            EXPECT_EQ(*rank->VipBarText, c.text);
            EXPECT_FLOAT_EQ(rank->VipBar, c.bar);
            EXPECT_EQ(rank->VipLevel, 3);
        }
    }
    EXPECT_EQ(*positions.VirtualVipName, "太守");
}

TEST_F(ClaimListsTest, OfficialPositionsAskOnEveryShowAndTheGiftCodeGoesAsTyped) {
    Load<视图_官职系统>();
    OpenNode("其他", "官职系统");
    // Moving to another node hides the screen, so the next open is a fresh show and sends 3908 a
    // second time.
    OpenNode("其他", "default");
    OpenNode("其他", "官职系统");
    视图_官职系统::Instance->查看下一级.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3908}), Request(OperationEventCode{3908}),
                                       Request(OperationEventCode{3484})}));

    auto& gift = Load<视图_礼包码>();
    // The spaces around and inside the code must reach the server untrimmed. Submitting neither
    // clears the field nor blocks a second submit, so two equal requests are expected.
    gift.RefCode = " vesk 2026 ";
    gift.SubmitCommand.Execute();
    gift.SubmitCommand.Execute();
    const OperationRequest sent = Request(OperationEventCode{3427}, {{1, std::string(" vesk 2026 ")}});
    EXPECT_EQ(server.Take(), (Requests{sent, sent}));
    EXPECT_EQ(*gift.RefCode, " vesk 2026 ");
}

}  // namespace
}  // namespace vesk::test
