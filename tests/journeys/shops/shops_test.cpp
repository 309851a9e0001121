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
        Await("the hero", [] { return HeroManager::Position() && *HeroManager::ClientReady; });
    }
    void StandBeside(const std::string& npc, float x, float y) {
        const Vector place = MetaTable<NpcObject>::ByName(npc)->Position;
        sandbox.Call("transport", {{1, MapManager::kHomeMapId}, {2, Vector{place.X + x, place.Y + y}}});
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
    SeeNo("49,");
    Tap("桂枝汤");
    Tap("plus");
    See("1,200");
    Picture("pharmacy");
    Tap("购买");
    See("购买成功：桂枝汤×2");
    See("48,800");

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

}  // namespace
}  // namespace vesk::test
