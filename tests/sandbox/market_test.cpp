// The trade market, as two clients hear of it.

#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using enum OperationEventCode;
using Rows = std::vector<ParameterTable>;

constexpr int16_t k千年灵芝 = 11;  // also the id of its sub-category

Rows PageOf(BareClient& client, int16_t category) {
    client.Send(交易_商品列表, {{1, category}, {2, 1}});
    return client.Await(SubEventCode::交易_商品列表).Rows(1);
}

std::optional<ParameterTable> OfferOf(const Rows& rows, int16_t item) {
    for (const ParameterTable& row : rows) {
        if (row[2] == Value(item)) return row;
    }
    return std::nullopt;
}

/// Lists three of the seller's 千年灵芝 at 3000 each, and gives the offer's id.
Value ListThreeMedicines(BareClient& seller) {
    seller.Send(交易_列出未上架物品);
    const auto medicine = OfferOf(seller.Await(SubEventCode::交易_列出未上架物品).Rows(1), k千年灵芝);
    EXPECT_TRUE(medicine);
    if (!medicine) return {};
    seller.Send(交易_物品上架, {{1, (*medicine)[1]}, {2, 3}, {3, 3000}});
    EXPECT_EQ(seller.AwaitToast(), "上架成功");
    seller.Send(交易_列出已上架物品);
    return seller.Await(SubEventCode::交易_列出已上架物品).Rows(1).at(0)[1];
}

TEST(SandboxMarket, AnOfferOutlastsTheRunIsBoughtByAnotherAndExpiresAfterADay) {
    const TemporaryDirectory data;
    {
        Sandbox sandbox(data.Path());
        BareClient seller(sandbox, "demo");
        seller.Send(交易_列出未上架物品);
        const auto medicine = OfferOf(seller.Await(SubEventCode::交易_列出未上架物品).Rows(1), k千年灵芝);
        ASSERT_TRUE(medicine);
        seller.Send(交易_物品上架, {{1, (*medicine)[1]}, {2, 3}, {3, 1}});
        EXPECT_EQ(seller.AwaitToast(), "单价超出了允许的范围");
        seller.Send(交易_物品上架, {{1, (*medicine)[1]}, {2, 3}, {3, 3000}});
        EXPECT_EQ(seller.AwaitToast(), "上架成功");
    }
    Sandbox sandbox(data.Path());
    BareClient buyer(sandbox, "friend");
    const auto offer = OfferOf(PageOf(buyer, k千年灵芝), k千年灵芝);
    ASSERT_TRUE(offer);
    EXPECT_EQ((*offer)[3], Value(3));

    buyer.Send(交易_购买物品, {{1, (*offer)[1]}, {2, 2}, {3, 2999}});
    EXPECT_EQ(buyer.Await(SubEventCode::交易_商品列表_刷新单个商品)[3], Value(3000));  // the row as it stands
    EXPECT_EQ(buyer.AwaitToast(), "该货品的价格已经变了");
    buyer.Send(交易_购买物品, {{1, (*offer)[1]}, {2, 2}, {3, 3000}});
    EXPECT_EQ(buyer.Await(SubEventCode::交易_商品列表_刷新单个商品)[2], Value(1));
    EXPECT_EQ(buyer.AwaitToast(), "购买成功");

    BareClient seller(sandbox, "demo");
    seller.Send(交易_卖出记录);
    const Rows sold = seller.Await(SubEventCode::交易_卖出记录).Rows(1);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0][7], Value(6000 - 300));  // less the tax of 5%
    buyer.Send(交易_买入记录);
    EXPECT_EQ(buyer.Await(SubEventCode::交易_买入记录).Rows(1).size(), 1u);

    // A day later it is no longer offered, and the seller's stall says so.
    sandbox.SkipTime(25h);
    EXPECT_FALSE(OfferOf(PageOf(buyer, k千年灵芝), k千年灵芝));
    seller.Send(交易_列出摊位);
    const Rows places = seller.Await(SubEventCode::交易_列出摊位).Rows(1);
    EXPECT_EQ(places.size(), 8u);
    const auto expired = OfferOf(places, k千年灵芝);
    ASSERT_TRUE(expired);
    EXPECT_EQ((*expired)[7], Value(uint8_t{3}));
    EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());
}

TEST(SandboxMarket, TheSellersStallFollowsASaleAndARelistingKeepsTheUnitPriceSeen) {
    const TemporaryDirectory data;
    Sandbox sandbox(data.Path());
    BareClient seller(sandbox, "demo");
    BareClient buyer(sandbox, "friend");
    const Value offer = ListThreeMedicines(seller);

    // The whole offer's total, shared out over the three on sale.
    seller.Send(交易_重新上架, {{1, offer}, {2, 3 * 3100}});
    EXPECT_EQ(seller.AwaitToast(), "重新上架成功");
    seller.Send(交易_重新上架, {{1, offer}, {2, 3101}});
    EXPECT_EQ(seller.AwaitToast(), "总价不对");
    const auto listed = OfferOf(PageOf(buyer, k千年灵芝), k千年灵芝);
    ASSERT_TRUE(listed);
    EXPECT_EQ((*listed)[4], Value(3100));

    // The seller's open stall hears of the sale.
    buyer.Send(交易_购买物品, {{1, offer}, {2, 3}, {3, 3100}});
    EXPECT_EQ(buyer.Await(SubEventCode::交易_商品列表_刷新单个商品)[2], Value(0));
    EXPECT_EQ(buyer.AwaitToast(), "购买成功");
    EXPECT_EQ(seller.AwaitToast(), "你的货品卖出了3件");
    EXPECT_FALSE(OfferOf(seller.Await(SubEventCode::交易_列出摊位).Rows(1), k千年灵芝));

    // Bought again from a page that still shows it, the gone offer's row is taken away.
    buyer.Send(交易_购买物品, {{1, offer}, {2, 1}, {3, 3100}});
    const auto refresh = buyer.Await(SubEventCode::交易_商品列表_刷新单个商品);
    EXPECT_EQ(refresh[1], offer);
    EXPECT_EQ(refresh[2], Value(0));
    EXPECT_EQ(buyer.AwaitToast(), "该货品已经下架了");
    EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());
}

// In two windows, a refusal that follows a change which the refused one hasn't seen sends that change along: the
// buyer's row after a relisting or a sale, the seller's list after a sell-out.
TEST(SandboxMarket, ARefusalAfterAChangeNotYetSeenSendsTheChange) {
    Sandbox sandbox;
    BareClient seller(sandbox, "demo");
    BareClient buyer(sandbox, "friend");
    const Value offer = ListThreeMedicines(seller);
    seller.Send(交易_重新上架, {{1, offer}, {2, 3 * 3100}});
    EXPECT_EQ(seller.AwaitToast(), "重新上架成功");
    seller.Await(SubEventCode::交易_列出已上架物品);

    // The buyer's page still says 3000 for three.
    const struct {
        int32_t amount, price;
        const char* refusal;
    } stale[] = {{1, 3000, "该货品的价格已经变了"}, {4, 3100, "该货品的数量不够了"}};
    for (const auto& bid : stale) {
        buyer.Send(交易_购买物品, {{1, offer}, {2, bid.amount}, {3, bid.price}});
        const ParameterTable row = buyer.Await(SubEventCode::交易_商品列表_刷新单个商品);
        EXPECT_EQ(std::tuple(row[1], row[2], row[3]), std::tuple(offer, Value(3), Value(3100)));
        EXPECT_EQ(buyer.AwaitToast(), bid.refusal);
    }

    // Sold out while the seller's relisting screen was open: its relisting and its taking back find the list as it is.
    buyer.Send(交易_购买物品, {{1, offer}, {2, 3}, {3, 3100}});
    EXPECT_EQ(buyer.AwaitToast(), "购买成功");
    EXPECT_EQ(seller.AwaitToast(), "你的货品卖出了3件");
    seller.Send(交易_重新上架, {{1, offer}, {2, 3 * 3200}});
    EXPECT_TRUE(seller.Await(SubEventCode::交易_列出已上架物品).Rows(1).empty());
    EXPECT_EQ(seller.AwaitToast(), "这件货品不在你的摊位上");
    seller.Send(交易_物品下架, {{1, offer}});
    EXPECT_TRUE(seller.Await(SubEventCode::交易_列出已上架物品).Rows(1).empty());
    EXPECT_EQ(seller.AwaitToast(), "这件货品不在你的摊位上");
}

}  // namespace
}  // namespace vesk::test
