// The divine weapons of the bag: what their detail, their refine screen and the menu's recast and temper say.

#include "shared/codes/trade_codes.h"
#include "tests/support/sandbox/bare_client.h"

namespace vesk::test {
namespace {

using enum OperationEventCode;

TEST(SandboxTreasures, TheDetailAndTheRefineScreenShowOneRefineAndTheMenuRecastsAndTempers) {
    Sandbox sandbox;
    BareClient client(sandbox, "demo");
    client.Send(道具_列表, {{1, 0}});
    ObjectId sword;
    // The item table keeps a 神兵 with id n at 15000 + n and a 仙器 at 20000 + n, so the open range
    // 15001 to 19999 picks out the former. There is no break: with several such items the last row
    // wins.
    for (const ParameterTable& item : client.Await(SubEventCode::道具_列表).Rows(1))
        if (item.Read<int16_t>(2) > 15000 && item.Read<int16_t>(2) < 20000) sword = item.Read<ObjectId>(0);
    ASSERT_FALSE(sword.IsEmpty()) << "the demo character has a divine weapon in the bag";

    // Asks anew on each call, so that a second call shows the state after the menu actions.
    const auto detail = [&] {
        client.Send(道具_详情, {{1, sword}});
        return client.Await(SubEventCode::神兵_实例增益);
    };
    const ParameterTable first = detail();
    client.Send(神兵_获取炼化需求, {{1, sword}});
    // The same refine list sits under key 3 in the refine answer and under key 2 in the detail.
    EXPECT_EQ(client.Await(SubEventCode::神兵_获取炼化需求).Read<List>(3), first.Read<List>(2));

    for (const char* entry : {"重铸", "精炼"}) {
        // The entry's text is both the argument and the start of the expected toast: "重铸" must
        // bring "重铸完成：".
        client.Send(道具_菜单调用, {{1, sword}, {2, entry}});
        EXPECT_THAT(client.AwaitToast(), testing::HasSubstr(std::string(entry) + "完成：")) << entry;
    }
    EXPECT_NE(detail().Read<List>(1), first.Read<List>(1)) << "the detail shows the new gains";
    EXPECT_THAT(sandbox.Unanswered(), testing::IsEmpty());
}

TEST(SandboxTreasures, TheIngotLogNamesWhatWasBought) {
    Sandbox sandbox;
    BareClient client(sandbox, "demo");
    client.Send(角色_皮肤列表);
    const auto skins = client.Await(SubEventCode::角色_皮肤列表).Rows(1);
    ASSERT_FALSE(skins.empty());
    client.Send(角色_皮肤购买, {{1, skins[0].Read<int16_t>(1)}});
    // Waiting for the skin's detail makes sure the purchase was handled before the log is asked
    // for.
    client.Await(SubEventCode::角色_皮肤详情);
    client.Send(货币_元宝变更记录);
    const auto changes = client.Await(SubEventCode::货币_元宝变更记录).Rows(1);
    ASSERT_FALSE(changes.empty());
    // The log must hold the purchase in its first row, with the type code that names what was
    // bought.
    EXPECT_EQ(changes[0].Read<uint8_t>(1), ToNumber(TransactionTypeCode::购买皮肤));
}

}  // namespace
}  // namespace vesk::test
