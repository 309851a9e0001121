// The bazaar, as two players hear of it.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;
using Rows = std::vector<ParameterTable>;

Rows StallOf(BareClient& client) {
    client.Send(集市_列出摊位);
    return client.Await(SubEventCode::集市_列出摊位).Rows(1);
}

Rows UnlistedOf(BareClient& client) {
    client.Send(集市_获取未上架物品);
    return client.Await(SubEventCode::集市_获取未上架物品).Rows(1);
}

/// Lists so many of the first item that may be sold, at a unit price; gives the offer's serial.
std::string List(BareClient& seller, int32_t amount, float price) {
    seller.Send(集市_商品上架, {{1, UnlistedOf(seller).at(0)[1]}, {2, amount}, {3, price}});
    EXPECT_EQ(seller.AwaitToast(), "上架成功");
    seller.Await(SubEventCode::集市_获取未上架物品);
    return seller.Await(SubEventCode::集市_列出摊位).Rows(1).back().Read<std::string>(1);
}

void Order(BareClient& buyer, const std::string& sn, int32_t amount) {
    buyer.Send(集市_商品下单, {{1, sn}, {2, amount}});
    buyer.Await(SubEventCode::集市_商品下单);
}

TEST(SandboxBazaar, AnOrderPaidForChangesHandsOnceAndTheStallOutlastsTheRun) {
    const TemporaryDirectory data;
    std::string sn;
    {
        Sandbox sandbox(data.Path());
        BareClient seller(sandbox, "demo");
        BareClient buyer(sandbox, "friend");
        BareClient other(sandbox, "heroes");
        sn = List(seller, 3, 9.9f);

        // The price is held in fen, and a relist shares the total out over what is left.
        seller.Send(集市_商品重新上架, {{1, sn}, {2, 6.3f}});
        EXPECT_EQ(seller.AwaitToast(), "重新上架成功");
        EXPECT_EQ(seller.Await(SubEventCode::集市_列出摊位).Rows(1).back().Read<float>(4), 2.1f);

        seller.Send(集市_商品下单, {{1, sn}, {2, int32_t{1}}});
        EXPECT_EQ(seller.AwaitToast(), "不能购买自己摊位上的商品");

        // Two buyers pay for the same two: the first to ask for the goods gets them.
        Order(buyer, sn, 2);
        Order(other, sn, 2);
        buyer.Send(集市_获取待交付物品);
        buyer.Await(SubEventCode::提示_获得道具);
        EXPECT_EQ(seller.AwaitToast(), "你在集市卖出了2个黄芪");
        other.Send(集市_获取待交付物品);
        EXPECT_EQ(other.AwaitToast(), "集市商品已被买走，这笔货款将退回");
        EXPECT_EQ(seller.Await(SubEventCode::集市_列出摊位).Rows(1).back().Read<int32_t>(3), 1);
        EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());
    }
    Sandbox sandbox(data.Path());
    BareClient seller(sandbox, "demo");
    const Rows stall = StallOf(seller);
    ASSERT_EQ(stall.size(), 1u);
    EXPECT_EQ(stall[0].Read<std::string>(1), sn);
    seller.Send(集市_商品取回, {{1, sn}});
    EXPECT_EQ(seller.AwaitToast(), "已取回");
    EXPECT_TRUE(seller.Await(SubEventCode::集市_列出摊位).Rows(1).empty());
}

TEST(SandboxBazaar, TheStallHoldsTenAndAPriceMustBeOne) {
    Sandbox sandbox;
    BareClient seller(sandbox, "demo");
    const Rows items = UnlistedOf(seller);
    for (const float price : {0.f, 0.004f, NAN, INFINITY}) {
        seller.Send(集市_商品上架, {{1, items.at(0)[1]}, {2, int32_t{1}}, {3, price}});
        EXPECT_EQ(seller.AwaitToast(), "价格不对") << price;
    }
    for (int i = 0; i < 10; ++i) List(seller, 1, 1);
    seller.Send(集市_商品上架, {{1, UnlistedOf(seller).at(0)[1]}, {2, int32_t{1}}, {3, 1.f}});
    EXPECT_EQ(seller.AwaitToast(), "摊位已满");
}

}  // namespace
}  // namespace vesk::test
