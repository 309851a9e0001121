/*
 * Checks the bar of currency balances: how amounts are formatted, coloured and read from push 160,
 * and how the list of other currencies opens and leads to a shop. The fixture loads the bar for
 * each test, and its two helpers return texts and colours in the same order, silver, crystal,
 * bound crystal, real crystal, so one push can be compared as a whole.
 */
#include "client/screens/shops/currency_bar.h"

#include "client/screens/shops/register.h"
#include "client/screens/shops/table_shops.h"
#include "tests/support/screens/screen_test.h"

namespace vesk::test {
namespace {

struct CurrencyBarTest : ScreenTest {
    CurrencyBarTest() : ScreenTest({RegisterShops}) {}

    std::vector<std::string> Shown() const { return {bar.Silver, bar.Crystal, bar.BindCrystal, bar.RealCrystal}; }
    std::vector<Color> Colours() const {
        return {bar.SilverColor, bar.CrystalColor, bar.BindCrystalColor, bar.RealCrystalColor};
    }

    视图_货币& bar = Load<视图_货币>();
};

constexpr Color kWhite{255, 255, 255};

TEST_F(CurrencyBarTest, EachBalanceIsColouredBySize) {
    // The amounts sit on the edges of the colour bands: 999,999 is still white, and the colour
    // changes at exactly 1,000,000, 10,000,000 and 100,000,000. Key 6 is an int32_t and goes to
    // the first row of the other currencies.
    server.Push(SubEventCode{160}, {{1, int64_t{999999}},
                                    {3, int64_t{1000000}},
                                    {16, int64_t{10000000}},
                                    {17, int64_t{100000000}},
                                    {6, int32_t{1234}}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"999,999", "1,000,000", "10,000,000", "100,000,000"}));
    EXPECT_EQ(Colours(), (std::vector<Color>{kWhite, {0x0d, 0xcc, 0xe8}, {0xe8, 0x7e, 0x0d}, {0xe8, 0xe5, 0x0d}}));
    EXPECT_EQ(*bar.ViewModelList[0]->AmountString, "1,234");

    // A trillion and a negative amount both fall back to white. Keys 16 and 17 are absent, so
    // those balances become 0 and don't keep their earlier values.
    server.Push(SubEventCode{160}, {{1, int64_t{1000000000000}}, {3, int64_t{-5}}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1,000,000,000,000", "-5", "0", "0"}));
    EXPECT_EQ(Colours(), std::vector<Color>(4, kWhite));
}

TEST_F(CurrencyBarTest, AMistypedBalanceReadsAsZero) {
    // Key 3 holds an int32_t where an int64_t is expected. The value isn't converted, the balance
    // reads 0, and the silver next to it is unaffected.
    server.Push(SubEventCode{160}, {{1, int64_t{7}}, {3, int32_t{50}}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7", "0", "0", "0"}));
}

TEST_F(CurrencyBarTest, TheSiegeConnectionUpdatesItToo) {
    ConnectSiege();
    siege_server.Push(SubEventCode{160}, {{1, int64_t{42}}});
    EXPECT_EQ(*bar.Silver, "42");
}

TEST_F(CurrencyBarTest, TheOtherCurrenciesCloseOnEachShowAndTheScoreOpensItsShop) {
    // The inner Add has to run first, because PropMeta is set from what it returns. The shop later
    // takes the item's name from that prop.
    tables.Add(ShopItemObject{.Id = 37,
                              .PropMeta = tables.Add(PropObject{.Id = 5, .Name = "材料包"}),
                              .CurrencyType = CurrencyTypeCode::帮战积分,
                              .Price = 120,
                              .ShopName = "帮战积分"});
    bar.查看其它货币.Execute();
    EXPECT_TRUE(bar.ShowOther);
    // Hiding and showing again must close the list of other currencies, so it never starts open.
    // The instant flag avoids waiting for a transition.
    bar.View->Hide(/*instant=*/true);
    bar.View->Show(/*instant=*/true);
    EXPECT_FALSE(bar.ShowOther);

    // No push has arrived in this test, so the score row must exist from the start, with its
    // exchange button ready.
    ASSERT_EQ(bar.ViewModelList.size(), 1u);
    auto& score = *bar.ViewModelList[0];
    EXPECT_TRUE(score.CurrencyType == CurrencyTypeCode::帮战积分 && score.HasExchangeButton &&
                score.Sprite == "帮战积分");
    score.ClickExchangeCommand.Execute();
    Step(3);
    const auto& shop = *视图_货币商店::Instance;
    EXPECT_TRUE(shop.IsVisible());
    ASSERT_EQ(shop.ViewModelList.size(), 1u);
    EXPECT_EQ(*shop.ViewModelList[0]->Name + "/" + *shop.ShopName, "材料包/帮战积分");
}

}  // namespace
}  // namespace vesk::test
