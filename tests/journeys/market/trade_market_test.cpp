#include "tests/support/journey/journey.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

constexpr int16_t kSilver = 806;

using TradeMarket = Journey;
VESK_IN_BOTH_ORIENTATIONS(TradeMarket);

// The seller lists a divine weapon and some medicine from the stall and relists the weapon; the buyer finds it by
// category and page, keeps it as a favourite and buys it; the seller sees the sale and takes the medicine back.
TEST_P(TradeMarket, WhatOnePlayerListsAnotherFindsAndBuys) {
    EnterWorld();
    Tap("更多");
    Tap("交易市场");
    // The goods open on the divine weapons, which fill two pages.
    See("1/2");
    Picture("trade_goods");
    Tap("下一页");
    See("2/2");

    Tap("我的摊位");
    See("空闲摊位");
    Picture("trade_stall_empty");
    Tap("上架新物品");
    Tap("青釭剑");
    See("单价 200,000 ~ 1,200,000");
    // The price range is the item's: too low a price becomes its lowest.
    Type("price", "1");
    Press(Key::Return);
    See("200000");
    Picture("trade_listing");
    Tap("上架");
    See("上架成功");
    EXPECT_EQ(AwaitRequest(OperationEventCode::交易_物品上架).Get<int32_t>(3), 200000);

    Tap("千年灵芝");
    // Its own price range replaces the weapon's price.
    See("单价 1,500 ~ 9,000");
    Tap("amount+");
    Tap("amount+");
    Tap("上架");
    See("上架成功");
    // All three are on sale, so the bag has no more of them to offer.
    SeeNo("千年灵芝");
    Press(Key::Escape);
    See("公示期");
    See("出售中");
    Picture("trade_stall");

    // The relisting opens on the weapon, and asks for its range again.
    Tap("青釭剑");
    See("单价 200,000 ~ 1,200,000");
    Tap("price+");
    Picture("trade_relist");
    Tap("重新上架");
    See("重新上架成功");
    const ParameterTable relisted = AwaitRequest(OperationEventCode::交易_重新上架);
    EXPECT_EQ(relisted.Get<int32_t>(2), 400001);  // the total, of the one on sale

    // A relisting covers the whole offer: the three herbs go back at the unit price typed, and the total follows
    // the price while it is typed.
    Tap("千年灵芝");
    See("单价 1,500 ~ 9,000");
    Type("price", "2000");
    See("6,000");
    Tap("重新上架");
    EXPECT_EQ(AwaitRequest(OperationEventCode::交易_重新上架).Get<int32_t>(2), 6000);
    See("重新上架成功");

    PlayAs("friend");
    sandbox.Call("give", {{1, kSilver}, {2, int32_t{500000}}}, Sandbox::kFriendCharacter);
    // The buyer comes in through the market's keeper in 洛阳.
    sandbox.Call("talk", {{1, std::string("钱掌柜")}}, Sandbox::kFriendCharacter);
    Tap("逛逛交易市场");
    See("1/2");
    Tap("药品");
    See("千年灵芝");
    Picture("trade_sub_categories");
    // The weapon is new, and shown under 公示 before it can be bought; an hour later its publicity is over.
    Tap("公示");
    See("400,001");
    sandbox.SkipTime(61min);
    Tap("神兵");
    See("1/2");
    Tap("下一页");
    See("2/2");
    // Among the weapons of others, the seller's is the one at its new price.
    Tap("400,001");
    See("青釭剑");
    Tap("加入收藏");
    See("已收藏");
    See("取消收藏");
    Tap("收藏");
    See("1/1");
    Tap("400,001");
    Picture("trade_favourite");
    Tap("购买");
    See("购买成功");
    SeeNo("400,001");

    PlayAs("demo");
    Tap("更多");
    Tap("交易市场");
    Tap("我的摊位");
    Tap("卖出记录");
    // What came in: the price less the tax of 8%.
    See("368,001");
    Picture("trade_records");
    Press(Key::Escape);
    Tap("千年灵芝");
    Tap("取回");
    AwaitRequest(OperationEventCode::交易_物品下架);
    See("已取回");
    See("摊位上没有在售的货品");
    Press(Key::Escape);
    See("我的摊位");
    SeeNo("千年灵芝");
    EXPECT_TRUE(sandbox.Received(OperationEventCode::交易_物品下架));
}

// In two windows: the seller relists while the buyer's page shows the old price. The buy at that price is refused,
// and the row shows the new one, at which the next try buys.
TEST_P(TradeMarket, ABuyRefusedForANewPriceShowsTheNewPrice) {
    BareClient seller(sandbox, "demo");
    seller.Send(OperationEventCode::交易_列出未上架物品);
    ObjectId herbs;
    for (const ParameterTable& row : seller.Await(SubEventCode::交易_列出未上架物品).Rows(1)) {
        if (row[2] == Value(int16_t{11})) herbs = row.Read<ObjectId>(1);  // 千年灵芝
    }
    seller.Send(OperationEventCode::交易_物品上架, {{1, herbs}, {2, 3}, {3, 3333}});
    ASSERT_EQ(seller.AwaitToast(), "上架成功");
    seller.Send(OperationEventCode::交易_列出已上架物品);
    const Value offer = seller.Await(SubEventCode::交易_列出已上架物品).Rows(1).at(0)[1];

    EnterWorld("friend");
    sandbox.Call("give", {{1, kSilver}, {2, int32_t{500000}}}, Sandbox::kFriendCharacter);
    sandbox.Call("talk", {{1, std::string("钱掌柜")}}, Sandbox::kFriendCharacter);
    Tap("逛逛交易市场");
    Tap("药品");
    Tap("千年灵芝");
    See("3,333");
    seller.Send(OperationEventCode::交易_重新上架, {{1, offer}, {2, 3 * 3444}});
    ASSERT_EQ(seller.AwaitToast(), "重新上架成功");
    Tap("3,333");
    Tap("购买");
    See("该货品的价格已经变了");
    See("3,444");
    SeeNo("3,333");
    Picture("trade_price_changed");
    Tap("购买");
    See("购买成功");
}

}  // namespace
}  // namespace vesk::test
