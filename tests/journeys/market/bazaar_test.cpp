#include "tests/support/journey/journey.h"

namespace vesk::test {
namespace {

using Bazaar = Journey;
VESK_IN_BOTH_ORIENTATIONS(Bazaar);

TEST_P(Bazaar, ASellerListsAtPricesWithFenAnotherPlayerPaysAndTheSellerTakesBackTheRest) {
    // The seller puts two herbs on sale from a free place of the stall, typing the price as a player would.
    EnterWorld();
    Tap("更多");
    Tap("集市");
    See("药品");
    Picture("bazaar");
    Tap("我的摊位");
    See("0/10");
    Picture("bazaar_stall_empty");
    Tap("空位");
    AwaitRequest(OperationEventCode::集市_获取未上架物品);
    See("黄芪");
    Type("amount", "2");
    Press(Key::Return);
    // The total follows the price while it is typed.
    Type("price", "3");
    See("¥6");
    Press(Key::Return);
    // The field shows the price as it is held: "12." becomes "12", also when the price was 12 already.
    const struct {
        const char *typed, *shown, *total;
    } prices[] = {{"0.5", "0.5", "¥1"}, {"12.", "12", "¥24"}, {"12.", "12", "¥24"}, {"9.9", "9.9", "¥19.8"}};
    for (const auto& [typed, shown, total] : prices) {
        Type("price", typed);
        Press(Key::Return);
        See(total);
        See(shown);
        SeeNo("12.");
    }
    Picture("bazaar_listing");
    Tap("上架");
    const ParameterTable listed = AwaitRequest(OperationEventCode::集市_商品上架);
    EXPECT_EQ(listed.Get<int32_t>(2), 2);
    EXPECT_EQ(listed.Get<float>(3), 9.9f);
    See("上架成功");

    // From the stall, the offer is relisted at a new unit price: the server is sent what both cost.
    Press(Key::Escape);
    See("1/10");
    See("¥9.9 ×2");
    Picture("bazaar_stall");
    Tap("黄芪");
    AwaitRequest(OperationEventCode::集市_列出摊位);
    See("¥19.8");
    Type("price", "2.1");
    Press(Key::Return);
    See("¥4.2");
    Picture("bazaar_relist");
    Tap("重新上架");
    EXPECT_EQ(AwaitRequest(OperationEventCode::集市_商品重新上架).Get<float>(2), 4.2f);
    See("重新上架成功");
    Press(Key::Escape);
    See("¥2.1 ×2");

    // Another player finds it by category and sub-category and orders one, paid through the payment app.
    PlayAs("friend");
    Tap("更多");
    Tap("集市");
    Tap("药品");
    See("法力药");
    Picture("bazaar_sub_categories");
    Tap("气血药");
    See("¥0.5  ×20");
    Tap("¥2.1  ×2");
    See("下单支付");
    Picture("bazaar_order");
    Tap("下单支付");
    const ParameterTable ordered = AwaitRequest(OperationEventCode::集市_商品下单);
    EXPECT_EQ(ordered.Get<int32_t>(2), 1);
    See("没有真的付款");
    AwaitRequest(OperationEventCode::集市_获取待交付物品);
    Tap("收下");
    // Once paid, the category loads again, here its sub-categories: one is left, and the buyer orders that one too.
    SeeNo("¥2.1  ×2");
    Tap("气血药");
    See("¥2.1  ×1");
    Tap("¥2.1  ×1");
    Tap("下单支付");
    AwaitRequest(OperationEventCode::集市_商品下单);
    AwaitRequest(OperationEventCode::集市_获取待交付物品);
    Tap("收下");
    SeeNo("¥2.1  ×1");

    // The seller finds the offer sold out, and takes it back: nothing is left to relist or take back.
    PlayAs("demo");
    Tap("更多");
    Tap("集市");
    Tap("我的摊位");
    See("已售罄");
    Tap("黄芪");
    AwaitRequest(OperationEventCode::集市_列出摊位);
    Tap("取回");
    EXPECT_EQ(AwaitRequest(OperationEventCode::集市_商品取回).Get<std::string>(1), ordered.Get<std::string>(1));
    See("已取回");
    See("摊位上没有商品");
    See("选择一件物品");
    Press(Key::Escape);
    See("0/10");
    Press(Key::Escape);
    Tap("记录");
    See("还没有卖出过商品");
    Picture("bazaar_records");
}

}  // namespace
}  // namespace vesk::test
