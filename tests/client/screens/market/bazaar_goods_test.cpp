/*
 * Follows a purchase in the bazaar from category to order. Choosing a category, or a sub-category
 * where there are some, sends request 3508; the push of the same number fills the offers, and a
 * tap on an offer opens the detail panel, where an amount is set and request 3500 orders it. The
 * chosen offer is held apart from the list, so later pushes do not disturb the panel. Totals are
 * computed in fen, and an order is refused when amount, price or total is not usable.
 */
#include <gmock/gmock.h>

#include "client/net/payment_orders.h"
#include "client/screens/market/goods_list.h"
#include "client/screens/market/register.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct BazaarGoodsTest : ScreenTest {
    // The members below are initialised before this body runs, so whatever the screen asked for
    // while loading is dropped here.
    BazaarGoodsTest() : ScreenTest({RegisterMarket}) { server.Take(); }

    // The categories are built when the screen starts, so the items come first.
    bool AddItems() {
        // The items cover the ways a category can come out: 药品 has one item on sale and one not,
        // with two sub-categories; 杂货 has none of these; 令牌 has no item on sale and so no
        // category.
        tables.Add(PropObject{.Id = 1,
                              .Name = "黄芪",
                              .Icon = "黄芪",
                              .Category1 = "药品",
                              .Category2 = "气血药",
                              .MarketSupport = true});
        tables.Add(PropObject{.Id = 2, .Name = "浑元丹", .Category1 = "药品", .Category2 = "法力药"});
        tables.Add(PropObject{.Id = 3, .Name = "藏宝图", .Category1 = "杂货", .MarketSupport = true});
        tables.Add(PropObject{.Id = 4, .Name = "玫瑰花", .Category1 = "杂货", .MarketSupport = true});
        tables.Add(PropObject{.Id = 5, .Name = "令牌", .Category1 = "令牌"});
        return true;
    }

    static Value Goods(const std::string& sn, int16_t item, int32_t amount, float price) {
        return ParameterTable{{1, sn}, {2, item}, {3, amount}, {4, price}, {5, uint8_t{24}}, {6, uint8_t{2}}};
    }
    void PushGoods(List goods) { server.Push(SubEventCode{3508}, {{1, goods}}); }
    视图_集市_商品列表::CategoryViewModel& Category(size_t i) { return *screen.CategoryList[i]; }

    // The flag exists for its initialiser. Members are initialised in the order of declaration, so
    // this line must stay above the screen: with the two swapped, the screen would build its
    // categories from an empty item table.
    bool items_added = AddItems();
    视图_集市_商品列表& screen = Load<视图_集市_商品列表>();
};

TEST_F(BazaarGoodsTest, CategoriesComeFromTheItemsOnSaleAndAskForTheirGoods) {
    std::vector<std::string> names;
    for (const auto& row : screen.CategoryList) names.push_back(row->Category);
    EXPECT_EQ(names, (std::vector<std::string>{"药品", "杂货"}));

    // Without sub-categories the goods are asked for at once, each time.
    Category(1).ClickCommand.Execute();
    Category(1).ClickCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3508}, {{1, std::string("杂货")}}),
                                       Request(OperationEventCode{3508}, {{1, std::string("杂货")}})}));
    EXPECT_TRUE(screen.ShowItem);
    EXPECT_FALSE(screen.ShowSubCategory);

    // With them, nothing is asked until one is chosen; they come from every item of the category.
    Category(0).ClickCommand.Execute();
    EXPECT_TRUE(server.Take().empty());
    EXPECT_TRUE(screen.ShowSubCategory);
    ASSERT_EQ(screen.SubCategoryList.size(), 2u);
    // The sub-category takes its picture from an item in it, here the icon of 黄芪.
    EXPECT_EQ(screen.SubCategoryList[0]->Sprite, "黄芪");
    screen.SubCategoryList[1]->ClickCommand.Execute();
    // A sub-category adds parameter 2 to the request; a category without any sends parameter 1
    // alone.
    EXPECT_EQ(server.Take(),
              (Requests{Request(OperationEventCode{3508}, {{1, std::string("药品")}, {2, std::string("法力药")}})}));
    EXPECT_TRUE(screen.ShowItem);
    EXPECT_TRUE(Category(0).Selected);
    EXPECT_FALSE(Category(1).Selected);
}

TEST_F(BazaarGoodsTest, AnOfferIsOrderedBetweenOneAndWhatIsOnSaleAtItsPriceInFen) {
    Category(1).ClickCommand.Execute();
    server.Take();
    // Two of the four offers are left out: BZ2 names an item that the table lacks, and the price
    // of BZ3 is not a number. BZ1 and BZ4 remain.
    PushGoods({Goods("BZ1", 3, 5, 9.9f), Goods("BZ2", 99, 1, 1), Goods("BZ3", 4, 2, NAN), Goods("BZ4", 4, 2, 2.1f)});
    ASSERT_EQ(screen.ViewModelList.size(), 2u);
    EXPECT_EQ(screen.ViewModelList[0]->PriceText, "¥9.9");

    auto& offer = *screen.ViewModelList[0];
    offer.ClickCommand.Execute();
    EXPECT_TRUE(screen.ShowItemDetail);
    EXPECT_EQ(screen.SelectedName, "藏宝图");
    EXPECT_EQ(screen.TotalAmount, "1");
    EXPECT_EQ(screen.TotalPriceText, "¥9.9");

    // The steps build on one another. Five pieces are on sale at 990 fen: "abc" keeps the 3 typed
    // before, 99 is cut to 5 for a total of 4950 fen, and adding one more changes nothing.
    // Negative and empty input both end at 1.
    const struct {
        std::function<void()> act;
        std::string amount, total;
    } steps[] = {
        {[&] { screen.ReduceCommand.Execute(); }, "1", "¥9.9"},
        {[&] { screen.OnAmountValueChanged.Execute(std::string("3")); }, "3", "¥29.7"},
        {[&] { screen.OnAmountValueChanged.Execute(std::string("abc")); }, "3", "¥29.7"},
        {[&] { screen.OnAmountValueChanged.Execute(std::string("99")); }, "5", "¥49.5"},
        {[&] { screen.AddCommand.Execute(); }, "5", "¥49.5"},
        {[&] { screen.OnAmountValueChanged.Execute(std::string("-4")); }, "1", "¥9.9"},
        {[&] { screen.OnAmountValueChanged.Execute(std::string("")); }, "1", "¥9.9"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(screen.TotalAmount, step.amount);
        EXPECT_EQ(screen.TotalPriceText, step.total);
    }

    // The last step left the amount at 1, so this order is for 2.
    screen.AddCommand.Execute();
    screen.BuyCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3500}, {{1, std::string("BZ1")}, {2, int32_t{2}}})}));
    // Sending the order also registers one payment as waiting.
    EXPECT_EQ(PaymentOrders::Waiting(), 1u);
    // The panel stays as it was.
    EXPECT_TRUE(screen.ShowItemDetail);
    EXPECT_EQ(screen.TotalAmount, "2");
}

TEST_F(BazaarGoodsTest, AnOfferIsOrderedOnlyAtARealAmountPriceAndTotal) {
    Category(1).ClickCommand.Execute();
    server.Take();
    // Each row breaks one condition: a negative price, a price of 0.4 fen that rounds to 0,
    // amounts of 0 and below, and a product that is too large. In the last, about 10^14 fen times
    // 2·10^9 pieces is near 2·10^23, while 64 bits end near 9.2·10^18.
    const struct {
        int32_t amount;
        float price;
        const char* shown;
    } cases[] = {
        {3, -5.f, "—"},
        {3, 0.004f, "—"},
        {0, 9.9f, "¥9.9"},
        {-5, 9.9f, "¥9.9"},
        {2'000'000'000, 1e12f, "¥999999995904"},  // a total past 64 bits of fen
    };
    for (const auto& [amount, price, shown] : cases) {
        PushGoods({Goods("BZ1", 3, amount, price)});
        ASSERT_EQ(screen.ViewModelList.size(), 1u) << amount << " at " << price;  // the row stays, as sent
        EXPECT_EQ(screen.ViewModelList[0]->PriceText, shown);
        screen.ViewModelList[0]->ClickCommand.Execute();
        // The large number raises the amount to all that is on offer; with a single piece the last
        // case would still have a valid total.
        screen.OnAmountValueChanged.Execute(std::string("2000000000"));
        EXPECT_EQ(screen.TotalPriceText, "—");  // never a saturated figure
        screen.BuyCommand.Execute();
        EXPECT_TRUE(server.Take().empty()) << amount << " at " << price;
        EXPECT_THAT(TakeToasts(), testing::ElementsAre("数量或价格不对，不能下单"));
    }
}

TEST_F(BazaarGoodsTest, NothingIsOrderedOrCountedWithoutAnOffer) {
    screen.AddCommand.Execute();
    // Without an offer there is no stock to count against, so the amount stays at its initial 1.
    EXPECT_EQ(screen.TotalAmount, "1");
    screen.BuyCommand.Execute();
    EXPECT_TRUE(server.Take().empty());

    // Nor is anything asked again before a category is chosen.
    视图_集市_商品列表::ClickCategory();
    EXPECT_TRUE(server.Take().empty());
    Category(1).ClickCommand.Execute();
    server.Take();
    // Called without a tap, this repeats the request for the category chosen last, as a refresh
    // does.
    视图_集市_商品列表::ClickCategory();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3508}, {{1, std::string("杂货")}})}));
}

TEST_F(BazaarGoodsTest, ALaterPushReplacesTheOffersAndKeepsTheChosenOne) {
    Category(1).ClickCommand.Execute();
    server.Take();
    PushGoods({Goods("BZ1", 3, 5, 9.9f)});
    screen.ViewModelList[0]->ClickCommand.Execute();
    PushGoods({});
    EXPECT_TRUE(screen.ViewModelList.empty());
    EXPECT_TRUE(screen.ShowItemDetail);
    // The offer list is empty by now; the order takes serial and amount from the offer kept in the
    // panel.
    screen.BuyCommand.Execute();
    EXPECT_EQ(server.Take(), (Requests{Request(OperationEventCode{3500}, {{1, std::string("BZ1")}, {2, int32_t{1}}})}));
}

}  // namespace
}  // namespace vesk::test
