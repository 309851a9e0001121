/*
 * Registers the trade market's screens, each with its layout and node, then leaves the other
 * market to RegisterBazaar. The two offer editors are also given the World stage.
 */
#include "client/screens/market/register.h"

#include "client/screens/market/bazaar_register.h"
#include "client/screens/market/goods_list.h"
#include "client/screens/market/offer_editor.h"
#include "client/screens/market/records.h"
#include "client/screens/market/stall.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterMarket() {
    const std::vector world{Stage::World};
    // One layout serves both the new listing and the relisting, so a change to it shows in both.
    constexpr auto kEditor = "client/screens/market/OfferEditor.qml";

    Screens::Add<视图_商品列表>({.layout = "client/screens/market/GoodsList.qml", .node = nodes::商品列表});
    Screens::Add<视图_列出摊位>({.layout = "client/screens/market/Stall.qml", .node = nodes::列出摊位});
    // The server opens the editors by a push, which only a screen that exists can hear.
    Screens::Add<视图_交易_上架物品>({.layout = kEditor, .node = nodes::上架物品, .with = world});
    Screens::Add<视图_交易_重新上架>({.layout = kEditor, .node = nodes::重新上架, .with = world});
    Screens::Add<视图_交易记录>({.layout = "client/screens/market/Records.qml", .node = nodes::交易记录});
    RegisterBazaar();
}

}  // namespace vesk
