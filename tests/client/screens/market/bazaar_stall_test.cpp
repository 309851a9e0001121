/*
 * Checks the player's own bazaar stall, the editors it opens, the records screen and three models
 * that are filled from market answers. A push of 3512 is the source of the stall's ten places, and
 * the relist editor listens to the same event. Clicking a place leads to an editor, which then
 * asks the server for its own list.
 */
#include "client/screens/market/bazaar_early_market.h"
#include "client/screens/market/offer_editor.h"
#include "client/screens/market/records.h"
#include "client/screens/market/register.h"
#include "client/screens/market/stall.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct BazaarStallTest : ScreenTest {
    BazaarStallTest() : ScreenTest({RegisterMarket}) {
        tables.Add(PropObject{.Id = 1, .Name = "黄芪", .Icon = "黄芪"});
        tables.Add(PropObject{.Id = 3, .Name = "藏宝图", .Icon = "藏宝图"});
        server.Take();
    }

    // Amount 4, price 9.9 and 48 hours are fixed, so the tests vary only the serial, the item and
    // the status.
    static Value Offer(const std::string& sn, int16_t item, uint8_t status = 2) {
        return ParameterTable{{1, sn}, {2, item}, {3, int32_t{4}}, {4, 9.9f}, {5, uint8_t{48}}, {6, status}};
    }
    void PushStall(List goods) { server.Push(SubEventCode{3512}, {{1, goods}}); }
    // Free places yield an empty string, so the result shows both the order and the gaps.
    std::vector<std::string> Serials() {
        std::vector<std::string> serials;
        for (size_t i = 0; i < stall.ViewModelList.size(); ++i) serials.push_back(stall.ViewModelList[i]->GoodSn);
        return serials;
    }

    视图_集市_列出摊位& stall = Load<视图_集市_列出摊位>();
};

TEST_F(BazaarStallTest, TenPlacesFillFromTheFirstWithoutGaps) {
    // The ten places exist before any push. Until the first answer they show one status, and
    // afterwards the free ones show another.
    ASSERT_EQ(stall.ViewModelList.size(), 10u);
    EXPECT_EQ(stall.ViewModelList[9]->Status, BazaarStatusTypeCode::强制关闭);

    OpenNode("交易市场", "集市_列出摊位");
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3512})});
    // B carries an unknown item and is skipped without using up a place, so C moves into the
    // second. C's status 4 makes it the one taken off sale.
    PushStall({Offer("A", 1), Offer("B", 99), Offer("C", 3, 4), Offer("D", 1)});
    EXPECT_EQ(Serials(), (std::vector<std::string>{"A", "C", "D", "", "", "", "", "", "", ""}));
    const auto& sold_out = *stall.ViewModelList[1];
    EXPECT_EQ(sold_out.Status, BazaarStatusTypeCode::已下架);
    EXPECT_EQ(sold_out.StatusText, "已下架");
    EXPECT_FALSE(sold_out.OnSale);
    EXPECT_EQ(sold_out.PriceText, "¥9.9");
    EXPECT_EQ(sold_out.PriceLine, "¥9.9 ×4");
    EXPECT_EQ(sold_out.HoursText, "48小时");
    const auto& free = *stall.ViewModelList[3];
    EXPECT_EQ(free.Status, BazaarStatusTypeCode::待扣除);
    EXPECT_EQ(free.Amount, 0);
    EXPECT_FALSE(free.HasItem);
    EXPECT_EQ(stall.CountText, "3/10");

    List many;
    // Twelve offers meet ten places: S0 to S9 are shown, and the surplus is logged, though not as
    // an error.
    for (int i = 0; i < 12; ++i) many.push_back(Offer(Format("S{0}", i), 1));
    PushStall(many);
    EXPECT_EQ(stall.ViewModelList[9]->GoodSn, "S9");
    EXPECT_TRUE(log.Has("摊位已满"));
    EXPECT_EQ(log.TakeErrors(), 0u);

    PushStall({});
    EXPECT_EQ(Serials(), std::vector<std::string>(10));
    EXPECT_EQ(stall.CountText, "0/10");
}

TEST_F(BazaarStallTest, AFloodOfUnknownOffersIsReadOnlyToItsBound) {
    List flood;
    // The bound counts rows read, not offers shown. 199 unknown rows come first, so A is the 200th
    // and last row read. B, behind 5000 more, is never reached, which makes 5201 rows in all.
    for (size_t i = 0; i < BazaarStallGoods::kMost - 1; ++i) flood.push_back(Offer(Format("X{0}", i), 99));
    flood.push_back(Offer("A", 1));
    for (int i = 0; i < 5000; ++i) flood.push_back(Offer("Z", 99));
    flood.push_back(Offer("B", 1));
    PushStall(flood);
    EXPECT_EQ(Serials(), (std::vector<std::string>{"A", "", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(log.Has("集市_列出摊位.Goods: 5201 rows came, of which the first 200 are kept"));
    EXPECT_EQ(log.Count("rows came"), 1u) << "one cut, where the push is read, though two screens hear it";
}

TEST_F(BazaarStallTest, AFilledPlaceOpensTheRelistOnItsOfferAndAFreeOneTheListing) {
    auto& listing = Load<视图_集市_上架物品>();
    auto& relist = Load<视图_集市_重新上架>();
    PushStall({Offer("A", 1), Offer("B", 3)});

    // A and B fill places 0 and 1, so place 2 is free and leads to the listing, which asks for the
    // unlisted items.
    stall.ViewModelList[2]->ClickCommand.Execute();
    StepUntil([&] { return listing.IsVisible(); });
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3511})});

    stall.ViewModelList[1]->ClickCommand.Execute();
    StepUntil([&] { return relist.IsVisible(); });
    EXPECT_EQ(server.Take(), Requests{Request(OperationEventCode{3512})});
    // The relist knows only B's serial until this answer arrives; the offer is selected when the
    // push is read.
    PushStall({Offer("A", 1), Offer("B", 3)});
    EXPECT_EQ(relist.SelectedName, "藏宝图");
    EXPECT_EQ(stall.ViewModelList[1]->Name, "藏宝图");
    stall.OnClickBuy();
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(BazaarStallTest, TheRecordsAskForNothingAndStayEmpty) {
    auto& records = Load<视图_集市_交易记录>();
    OpenNode("交易市场", "集市_交易记录");
    // A push for the stall must not leak into the records, which have neither a request nor rows
    // here.
    PushStall({Offer("A", 1)});
    EXPECT_TRUE(server.Take().empty());
    EXPECT_TRUE(records.SellerViewModelList.empty());
    EXPECT_TRUE(records.BuyerViewModelList.empty());
    // Its tabs only switch between the two lists.
    EXPECT_TRUE(records.ShowSellLog);
    records.买入记录按钮.Click.Execute();
    EXPECT_FALSE(records.ShowSellLog);
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(BazaarStallTest, TheEarlyMarketModelsFillOnlyFromTheirAnswers) {
    auto& detail = Spawn<MarketItemDetailViewModel>();
    auto& sellable = Spawn<SellerAvailablePropsViewModel>();
    auto& resell = Spawn<重新上架视图>();
    Step();
    EXPECT_EQ(Sources::Find("MarketItemDetailViewModel"), &detail);
    // This model is found under a name other than that of its class, so lookups must use the
    // registered one.
    EXPECT_EQ(Sources::Find("ListSellerOnSaleItemsViewModel"), &resell);

    // The answer carries only an item id; the name shown comes from the tables.
    GetMarketItemDetailResponse{.PropMetaId = 3, .Price = 200, .Amount = 2}.Invoke();
    EXPECT_EQ(detail.Name, "藏宝图");
    EXPECT_EQ(detail.SellPrice, 200);

    const ObjectId item = ObjectId::Parse("65a000000000000000000001").value();
    // One of three rows survives: the second names an unknown item, and the third has a string
    // where the object id belongs.
    ListSellerAvailableItemsResponse{.ItemList = {ParameterTable{{1, item}, {2, int32_t{1}}, {3, int32_t{5}}},
                                                  ParameterTable{{1, item}, {2, int32_t{99}}, {3, int32_t{1}}},
                                                  ParameterTable{{1, std::string("x")}, {2, int32_t{1}}}}}
        .Invoke();
    ASSERT_EQ(sellable.ViewModelList.size(), 1u);
    sellable.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_TRUE(sellable.ShowRightDetail);
    EXPECT_EQ((*sellable.RightDetailViewModel)->Name, "黄芪");
    sellable.OnClickDecreaseAmount.Execute();
    EXPECT_EQ(sellable.SellAmount, -1);
    SellToMarketResponse{}.Invoke();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"寄售成功"});

    ListSellerOnSaleItemsResponse{.ItemList = {ParameterTable{{1, item}, {2, int32_t{3}}, {3, int32_t{7}}, {4, item}}}}
        .Invoke();
    // Choosing an offer already on sale takes its whole amount, 7, as the amount to sell.
    resell.ViewModelList[0]->ClickCommand.Execute();
    EXPECT_EQ(resell.SellAmount, 7);
    EXPECT_TRUE(server.Take().empty());
}

}  // namespace
}  // namespace vesk::test
