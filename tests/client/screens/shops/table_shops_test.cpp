/*
 * Runs the shop screens against a small set of table rows and a test server, and checks quantity
 * and price sums, buy requests, the rules that close a shop and the choice of a shop by name. The
 * fixture fills the tables before a test opens a screen. A test then clicks a row, types or steps
 * the quantity, and reads the view model or takes the requests sent. Hero positions and map
 * changes are fed in from outside, with a few steps before visibility is read.
 */
#include "client/screens/shops/table_shops.h"

#include "client/screens/shops/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

// The seller of the 杂货店 offer has no NpcObject row; the test of a seller missing from the tables
// depends on that gap.
struct TableShopsTest : ScreenTest {
    TableShopsTest() : ScreenTest({RegisterShops}) {
        const auto map = tables.Add(MapObject{.Id = 18, .Name = "洛阳"});
        tables.Add(NpcObject{.Id = 2, .Name = "药店石老板", .Map = map, .Position = {40, 50, 0}});
        const auto herb = tables.Add(PropObject{.Id = 1, .Name = "黄芪", .Icon = "草药"});
        const auto pill = tables.Add(PropObject{.Id = 2, .Name = "浑元丹", .Icon = "红丹"});
        Offer(1, herb, "药店石老板", 0, "洛阳药店");
        Offer(2, pill, "药店石老板", 2000000000, "洛阳药店");
        Offer(8, herb, "杂货张老板", 150, "杂货店");
        Offer(9, pill, "", 60, "帮战积分");
    }
    void Offer(int32_t id, MetaRow<PropObject> prop, std::string seller, int32_t price, std::string shop) {
        tables.Add(ShopItemObject{.Id = id,
                                  .PropMeta = prop,
                                  .SellerName = std::move(seller),
                                  .CurrencyType = CurrencyTypeCode::银币,
                                  .Price = price,
                                  .ShopName = std::move(shop)});
    }
    template <class Shop>
    Shop& Open(NodeId node) {
        // Opening comes first, because the reference is taken from the screen's Instance
        // afterwards.
        OpenNode(std::string(node.graph), std::string(node.name));
        return *Shop::Instance;
    }
};

TEST_F(TableShopsTest, TheQuantityStaysWithinOneAndTheMostAndIgnoresWhatIsNoNumber) {
    auto& shop = Open<视图_药店>(nodes::药店);
    ASSERT_EQ(shop.ViewModelList.size(), 2u);
    // Nothing chosen yet: typing does nothing, and the commands only turn the empty text into "1".
    shop.AmountValueChanged.Execute(BoundValue(std::string("5")));
    EXPECT_EQ(*shop.TotalAmount, "");
    shop.AddAmountCommand.Execute();
    EXPECT_EQ(*shop.TotalAmount, "1");

    shop.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(*shop.SinglePrice + "/" + *shop.TotalAmount, "1/1");  // a price of 0 counts as 1
    // The order matters: "abc" and "99999999999", which is beyond 32 bits, must leave the 12 typed
    // just before them, while the empty text goes back to 1. 100000 is one over the most and is
    // cut to 99999.
    const std::pair<std::string, std::string> typed[] = {
        {"0", "1"}, {"-3", "1"}, {"100000", "99999"}, {"12", "12"}, {"abc", "12"}, {"99999999999", "12"}, {"", "1"}};
    for (const auto& [text, quantity] : typed) {
        shop.AmountValueChanged.Execute(BoundValue(text));
        EXPECT_EQ(*shop.TotalAmount, quantity) << text;
    }
    EXPECT_EQ(*shop.TotalPrice, 1);

    // With a row chosen, an empty quantity counts as 1, so adding one gives 2; with none chosen it
    // gave "1".
    shop.TotalAmount = "";
    shop.AddAmountCommand.Execute();
    EXPECT_EQ(*shop.TotalAmount, "2");
}

TEST_F(TableShopsTest, ATotalBeyondThirtyTwoBitsDoesNotWrapAndTheBuyIsATopLevelOperation) {
    auto& shop = Open<视图_药店>(nodes::药店);
    server.Take();
    // With no row chosen the command still sends a request, carrying 0 for both parameters.
    shop.BuyCommand.Execute();

    shop.ViewModelList[1]->ClickCommand.Execute();
    EXPECT_FALSE(shop.ViewModelList[0]->Selected);
    EXPECT_TRUE(shop.ViewModelList[1]->Selected);
    shop.AmountValueChanged.Execute(BoundValue(std::string("99999")));
    // The braces make the first factor 64-bit, so the expected 199,998,000,000,000 does not
    // overflow either.
    EXPECT_EQ(*shop.TotalPrice, int64_t{2000000000} * 99999);
    shop.BuyCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationCode{21}, {{1, int32_t{0}}, {2, int32_t{0}}}),
                                       Request(OperationCode{21}, {{1, int32_t{2}}, {2, int32_t{99999}}})}));
}

TEST_F(TableShopsTest, AnNpcShopClosesFiveUnitsFromItsSellerOrOnAnotherMap) {
    auto& shop = Open<视图_药店>(nodes::药店);
    // The seller stands at (40, 50) and each axis is judged by itself: (44, 54) is about 5.7 away
    // in a straight line yet stays, while exactly 5 on one axis closes.
    const std::tuple<float, float, bool> walks[] = {{44, 54, true}, {36, 46, true}, {45, 50, false}, {40, 45, false}};
    for (const auto& [x, y, stays] : walks) {
        // Opened anew for each walk, since the walk before may have closed it.
        OpenNode("其他", "药店");
        HeroManager::OnHeroPositionChanged.Raise(Vector{x, y, 0});
        Step(2);
        EXPECT_EQ(shop.IsVisible(), stays) << x << "," << y;
    }
    OpenNode("其他", "药店");
    // Map 18 is the seller's own map; map 3 below closes the shop although the position is the
    // same.
    server.Push(SubEventCode{1}, {{1, uint8_t{18}}, {2, Vector{40, 50, 0}}});
    Step(2);
    EXPECT_TRUE(shop.IsVisible());
    server.Push(SubEventCode{1}, {{1, uint8_t{3}}, {2, Vector{40, 50, 0}}});
    Step(2);
    EXPECT_FALSE(shop.IsVisible());
}

TEST_F(TableShopsTest, ASellerThatTheMapTableLacksNeverClosesItsShop) {
    auto& store = Open<视图_杂货店>(nodes::杂货店);
    ASSERT_EQ(store.ViewModelList.size(), 1u);
    EXPECT_EQ(*store.ViewModelList[0]->Name + "/" + *store.ViewModelList[0]->CurrencyName, "黄芪/银币");
    HeroManager::OnHeroPositionChanged.Raise(Vector{400, 400, 0});
    server.Push(SubEventCode{1}, {{1, uint8_t{3}}, {2, Vector{40, 50, 0}}});
    Step(2);
    EXPECT_TRUE(store.IsVisible());
}

TEST_F(TableShopsTest, TheCurrencyShopShowsTheNamedShopAndKeepsItForAnUnknownName) {
    视图_货币商店::Show("帮战积分");
    Step(3);
    auto& shop = *视图_货币商店::Instance;
    ASSERT_EQ(shop.ViewModelList.size(), 1u);
    shop.ViewModelList[0]->ClickCommand.Execute();

    // Must precede the call, which logs this error for the unknown name.
    log.AllowErrors("未找到商店");
    视图_货币商店::Show("没有的商店");
    Step(3);
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_EQ(*shop.ShopName, "帮战积分");
    EXPECT_EQ(*shop.ViewModelList[0]->Name, "浑元丹");
    EXPECT_TRUE(shop.ShowRightDetail);
}

}  // namespace
}  // namespace vesk::test
