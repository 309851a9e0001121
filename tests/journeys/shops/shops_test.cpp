/*
 * Plays through the game's shops on the client's own screen, in both orientations, with a sandbox
 * answering as the server. The fixture enters the world and waits for a usable hero before a test
 * body runs. The tests then open a shop by a tap, a talk with an NPC or a pushed event, buy
 * something, and compare prices, quotas and balances with what the screen shows. Since the
 * balances are read as text, an expected figure is the starting amount less the purchases made
 * earlier in the same test.
 */
#include "client/world/hero/hero_manager.h"
#include "client/world/map/map_manager.h"
#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

class Shops : public Journey {
protected:
    void SetUp() override {
        sandbox.Call("empty-streets");
        EnterWorld();
        // StandBeside dereferences the position without a check, so no test may start until there
        // is one.
        Await("the hero", [] { return HeroManager::Position() && *HeroManager::ClientReady; });
    }
    void StandBeside(const std::string& npc, float x, float y) {
        const Vector place = MetaTable<NpcObject>::ByName(npc)->Position;
        sandbox.Call("transport", {{1, MapManager::kHomeMapId}, {2, Vector{place.X + x, place.Y + y}}});
        // The map's Y becomes the third component here, with a height of 0. The hero counts as
        // arrived within one unit of that point.
        const Vec3 there{place.X + x, 0, place.Y + y};
        Await("the hero to arrive", [&] { return glm::distance(*HeroManager::Position(), there) < 1; });
    }
};
VESK_IN_BOTH_ORIENTATIONS(Shops);

TEST_P(Shops, TheCurrencyBarShowsTheBalancesAndTheScoreBuysInItsShop) {
    See("50,000");
    See("3,000");
    See("1,200");
    Picture("currency_bar");
    Tap("其它");
    See("其它货币");
    See("帮战积分  500");
    Picture("currency_bar_other");
    Tap("兑换");
    See("红色材料包");
    Tap("红色材料包");
    Tap("plus");
    // The plus button raises the quantity from 1 to 2, so 240 is the price of two packs at 120.
    // The score then falls from 500 to 260.
    See("240");
    Picture("currency_shop");
    Tap("购买");
    See("购买成功：红色材料包×2");
    Tap("close");
    See("帮战积分  260");
}

TEST_P(Shops, ThePharmacistSellsAndTheShopClosesAsTheHeroWalksOff) {
    StandBeside("药店石老板", 0, -2);
    sandbox.Call("talk", {{1, "药店石老板"}});
    Tap("买药");
    See("回春堂");
    // The silver stands at 50,000, so a figure starting with 49 would mean that some was spent
    // before anything was bought.
    SeeNo("49,");
    Tap("桂枝汤");
    See("50,000 银币");
    Tap("plus");
    See("1,200");
    Picture("pharmacy");
    Tap("购买");
    See("购买成功：桂枝汤×2");
    // Two at 600 each come to 1,200, and 50,000 less 1,200 is 48,800.
    See("48,800");

    // Six units away instead of two: the shop must close by itself, with no tap on its close
    // button.
    StandBeside("药店石老板", 0, -6);
    SeeNo("回春堂");
}

TEST_P(Shops, TheGrocerSellsForSilver) {
    sandbox.Call("talk", {{1, "杂货张老板"}});
    Tap("看看货物");
    See("百宝杂货");
    See("选择一件商品查看详情");
    Picture("grocery");
    Tap("玫瑰花");
    Tap("购买");
    See("49,500");
}

TEST_P(Shops, APlusButtonOpensTheShopThatTheServerNamesAndTheBalanceFalls) {
    Tap("plus 银币");
    See("银币商店");
    See("大袋银币");
    Picture("static_shop");
    Tap("大袋银币");
    See("每周限购 5/5");
    Tap("plus");
    See("40 元宝");
    Picture("static_shop_chosen");
    Tap("购买");
    See("购买成功：大袋银币×2");
    // The first number is what is left of the quota: 5 less the 2 just bought. The price was 40
    // for two, which takes 3,000 down to 2,960.
    See("每周限购 3/5");
    See("2,960");

    Tap("帮战积分商店");
    See("红色材料包");
    See("500");
}

TEST_P(Shops, TheShopSaysWhatAnOfferCostsInItsOwnCurrencyAndItsBuyButtonStaysPut) {
    Tap("plus 银币");
    See("体力药水");
    Tap("大袋银币");
    See("每周限购 5/5");
    See("现有");
    See("3,000 元宝");
    // Taken while the quota line is showing. The next offer has no such line, so equal places
    // prove that the line's absence doesn't shift the button.
    const std::vector<QRectF> limited = PlacesOf("购买");
    Tap("体力药水");
    See("3,000 银币");
    See("50,000 银币");
    SeeNo("每周限购");
    EXPECT_EQ(PlacesOf("购买"), limited);
    Picture("static_shop_silver");
    Tap("购买");
    See("购买成功：体力药水×1");
    See("47,000 银币");
    Tap("大袋银币");
    Tap("购买");
    See("购买成功：大袋银币×1");
    See("每周限购 4/5");
}

TEST_P(Shops, AHostileShopKeepsItsTitleOnScreenAndShowsNoQuotaThatCantBe) {
    std::string name;
    for (int i = 0; i < 8'000; ++i) name += "长";
    sandbox.Push(SubEventCode::打开货币商店, {{1, name}, {2, uint8_t{1}}, {3, false}});
    See("长长长");
    // The most offers that a message holds, each with a quota that can't be.
    List offers;
    for (int32_t i = 0; i < 30'000; ++i) {
        // The largest index, 29,999, still fits in an int16_t, whose limit is 32,767, so the cast
        // keeps the offers distinct.
        offers.push_back(ParameterTable{{1, static_cast<int16_t>(i)},
                                        {2, int16_t{1}},
                                        {3, uint8_t{1}},
                                        {4, std::numeric_limits<int32_t>::min()},
                                        {5, std::numeric_limits<int32_t>::max()}});
    }
    sandbox.Push(SubEventCode::静态货币商店_获取列表V2, {{1, offers}});
    Frames(3);
    Tap("黄芪");
    // A remaining quota below zero is shown as 0, while the limit is shown as it came.
    See("每日限购 0/2147483647");
    SeeNo("-2147483648");
    Picture("static_shop_hostile");
}

TEST_P(Shops, TheMallTheWishShopAndTheJadeShopSell) {
    Tap("商城");
    See("招募令");
    Picture("mall");
    Tap("抽奖券");
    Tap("购买");
    See("购买成功：抽奖券×1");
    See("2,950");
    Tap("close");

    Tap("更多");
    Tap("心愿商店");
    See("600");
    Tap("赵云碎片");
    Tap("plus");
    See("160 心愿水晶");
    Picture("wish_shop");
    Tap("购买");
    // Two at 80 each cost 160, and 600 less 160 leaves 440.
    See("440");
    Tap("close");

    Tap("更多");
    Tap("玉石商店");
    See("800");
    Tap("补天神石");
    Picture("jade_shop");
    Tap("购买");
    See("760");
}

}  // namespace
}  // namespace vesk::test
