// What the land answers to a player's marches and buildings.

#include <functional>

#include "shared/codes/trade_codes.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

TEST(SandboxLandActions, AMarchTakesOnlyFreeGeneralsAndTheSoldiersAtHome) {
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    const List ids = sandbox.Call("general-ids").Get<List>(1).value_or(List{});
    ASSERT_GE(ids.size(), 2u);
    const ObjectId first = ids[0].As<ObjectId>().value_or(ObjectId()),
                   second = ids[1].As<ObjectId>().value_or(ObjectId());
    const ParameterTable near = sandbox.Call("land-near");
    const LandVector target(near.Read<int16_t>(1), near.Read<int16_t>(2));
    const auto march = [&](std::vector<ObjectId> generals, int32_t soldiers) {
        player.Send(SLG_出征, {{1, target}, {2, uint8_t{0}}, {3, ArrayOf(generals)}, {4, soldiers}});
    };

    march({}, 100);
    EXPECT_EQ(player.AwaitToast(), "请至少选择一个武将");
    march({first}, 2001);
    EXPECT_EQ(player.AwaitToast(), "士兵不足");
    march({first, first}, 100);
    EXPECT_EQ(player.AwaitToast(), "武将重复");

    march({first}, 1500);
    EXPECT_EQ(player.Await(SubEventCode::SLG_出征队列_增加).Read<uint8_t>(2), 0);
    // That general is out, and so are those soldiers.
    march({first}, 100);
    EXPECT_EQ(player.AwaitToast(), "武将已在出征中");
    march({second}, 501);
    EXPECT_EQ(player.AwaitToast(), "士兵不足");

    // The tile's menu now offers to recall or hurry the march, though the tile is nobody's until it arrives.
    player.Send(SLG_地块详情, {{1, target}});
    const ParameterTable menu = player.Await(SubEventCode::SLG_地块详情);
    EXPECT_EQ(menu.Get<List>(2), (List{uint8_t{7}, uint8_t{9}}));

    // Its report, once it is home, tells the soldiers and generals that went.
    sandbox.Call("land-finish");
    player.Send(SLG_战报_列表, {{1, uint8_t{0}}});
    const auto reports = player.Await(SubEventCode::SLG_战报_列表).Rows(2);
    ASSERT_FALSE(reports.empty());
    player.Send(SLG_战报_详情, {{1, reports.front().Read<ObjectId>(1)}});
    const ParameterTable attacker = player.Await(SubEventCode::SLG_战报_详情).Get<ParameterTable>(2).value();
    EXPECT_EQ(attacker.Read<int16_t>(7), 1);
    EXPECT_EQ(attacker.Read<int32_t>(9), 1500);
}

TEST(SandboxLandActions, AnUpgradePaysOnceAndABusyBuildingRefusesAnother) {
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    player.Send(SLG_建筑物正常升级, {{1, uint8_t{3}}});
    const ParameterTable building = player.Await(SubEventCode::SLG_建筑物更新);
    EXPECT_EQ(building.Read<uint8_t>(1), 1);  // upgrading
    // The time left is counted from the request's second, which may have turned by the answer.
    EXPECT_THAT(building.Read<int32_t>(5), testing::AllOf(testing::Ge(239), testing::Le(240)));
    player.Send(SLG_建筑物正常升级, {{1, uint8_t{3}}});
    EXPECT_EQ(player.AwaitToast(), "该建筑物不可升级");
    player.Send(SLG_建筑物正常升级, {{1, uint8_t{9}}});
    EXPECT_EQ(player.AwaitToast(), "没有这座建筑");
}

TEST(SandboxLandActions, AMineThatIsReadyPaysItsOreIntoTheStockOnce) {
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    player.Send(SLG_建筑物领取产物, {{1, uint8_t{4}}});
    // The mine stands at level 3: an hour of it is 360 ore on top of the 4,500 that the castle starts with (earlier
    // pushes tell of the stock before).
    ParameterTable stock;
    do stock = player.Await(SubEventCode::货币_更新);
    while (!stock.Contains(11) || stock.Read<int32_t>(11) < 4860);
    EXPECT_EQ(stock.Read<int32_t>(11), 4860);
    EXPECT_EQ(player.Await(SubEventCode::SLG_建筑物更新).Read<uint8_t>(1), 0);  // idle
    player.Send(SLG_建筑物领取产物, {{1, uint8_t{4}}});
    EXPECT_EQ(player.AwaitToast(), "没有可领取的产物");
}

/// Something that gold buys: what is asked, with the push that tells that it was done.
struct Purchase {
    const char* name;
    /// Sets the stage, and gives the request that asks the price.
    std::function<std::pair<RequestCode, ParameterTable>(Sandbox&, BareClient&)> stage;
    PushCode done;
    int64_t price;
};

TEST(SandboxLandActions, WhatGoldBuysTakesThePriceOnceAcceptedAndNothingWhenDeclined) {
    const Purchase purchases[] = {
        {"a march hurried to its tile",
         [](Sandbox& sandbox, BareClient& player) -> std::pair<RequestCode, ParameterTable> {
             const ParameterTable near = sandbox.Call("land-near");
             sandbox.Call("land-march", {{1, uint8_t{0}}, {2, near.Read<int16_t>(1)}, {3, near.Read<int16_t>(2)}});
             return {SLG_队列_元宝加速, {{1, player.Await(SubEventCode::SLG_出征队列_增加).Read<ObjectId>(1)}}};
         },
         SubEventCode::SLG_队列加速, 1},
        // Ninety seconds left of the farm's upgrade: two minutes begun.
        {"the farm's upgrade finished now",
         [](Sandbox&, BareClient&) -> std::pair<RequestCode, ParameterTable> {
             return {SLG_建筑物加速完成, {{1, uint8_t{2}}}};
         },
         SubEventCode::SLG_建筑物更新, 2},
        // Its four minutes.
        {"an upgrade done at once",
         [](Sandbox&, BareClient&) -> std::pair<RequestCode, ParameterTable> {
             return {SLG_建筑物立即完成升级, {{1, uint8_t{3}}}};
         },
         SubEventCode::SLG_建筑物更新, 4},
    };
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    const auto gold = [&] {
        return sandbox.Call("balance", {{1, CurrencyTypeCode::元宝}}, Sandbox::kDemoCharacter).Read<int64_t>(1);
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        const auto [code, arguments] = purchase.stage(sandbox, player);
        const int64_t before = gold();
        player.Send(code, arguments);
        player.Await(EventCode::OpenConfirmPanelEvent);
        player.Send(OperationCode::ConfirmOperation, {{1, false}});
        // The second question comes once the first answer has been heard.
        player.Send(code, arguments);
        player.Await(EventCode::OpenConfirmPanelEvent);
        EXPECT_EQ(gold(), before);
        player.Send(OperationCode::ConfirmOperation, {{1, true}});
        player.Await(purchase.done);
        EXPECT_EQ(gold(), before - purchase.price);
    }
}

// A price is asked only for what can be done, in the words of what it buys.
TEST(SandboxLandActions, APriceIsAskedOnlyForWhatCanBeDoneAndSaysWhatItBuys) {
    Sandbox sandbox;
    BareClient player(sandbox, "demo");
    const auto asked = [&] { return player.Await(EventCode::OpenConfirmPanelEvent).Read<std::string>(1); };
    // The castle's next level needs a farm of the second, which the farm is still upgrading to.
    player.Send(SLG_建筑物立即完成升级, {{1, uint8_t{1}}});
    EXPECT_EQ(player.AwaitToast(), "需要农田达到2级");
    player.Send(SLG_建筑物立即完成升级, {{1, uint8_t{3}}});
    EXPECT_THAT(asked(), testing::HasSubstr("立即把伐木场升到2级"));  // the first question asked
    player.Send(OperationCode::ConfirmOperation, {{1, false}});

    const ParameterTable near = sandbox.Call("land-near");
    sandbox.Call("land-march", {{1, uint8_t{0}}, {2, near.Read<int16_t>(1)}, {3, near.Read<int16_t>(2)}});
    const ObjectId march = player.Await(SubEventCode::SLG_出征队列_增加).Read<ObjectId>(1);
    const std::string legs[] = {"让队伍立即抵达", "让队伍立即完成采集", "让队伍立即回城"};
    for (const std::string& leg : legs) {
        player.Send(SLG_队列_元宝加速, {{1, march}});
        EXPECT_THAT(asked(), testing::HasSubstr(leg));
        const bool last = &leg == &legs[2];
        player.Send(OperationCode::ConfirmOperation, {{1, !last}});
        if (!last) player.Await(SubEventCode::SLG_出征队列_更新);
    }
}

}  // namespace
}  // namespace vesk::test
