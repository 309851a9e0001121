/*
 * Registers the bazaar's screens with their layouts. The goods list, the stall and the records are
 * each tied to a node, while the two offer editors are dialogs that close on back and are
 * registered with the world stage.
 */
#include "client/screens/market/bazaar_register.h"

#include "client/screens/market/goods_list.h"
#include "client/screens/market/offer_editor.h"
#include "client/screens/market/records.h"
#include "client/screens/market/stall.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterBazaar() {
    const std::vector world{Stage::World};
    // Both editors use this layout; the title, button and labels that differ come from each
    // editor's `Kind`.
    constexpr const char* kEditor = "client/screens/market/OfferEditor.qml";

    Screens::Add<视图_集市_商品列表>({.layout = "client/screens/market/BazaarGoods.qml", .node = nodes::集市_商品列表});
    Screens::Add<视图_集市_列出摊位>({.layout = "client/screens/market/Stall.qml", .node = nodes::集市_列出摊位});
    // A stall's place opens them by their static `Show`, which needs them alive.
    Screens::Add<视图_集市_上架物品>(
        {.layout = kEditor, .layer = ViewLayer::Dialog, .closes_on_back = true, .with = world});
    Screens::Add<视图_集市_重新上架>(
        {.layout = kEditor, .layer = ViewLayer::Dialog, .closes_on_back = true, .with = world});
    Screens::Add<视图_集市_交易记录>({.layout = "client/screens/market/Records.qml", .node = nodes::集市_交易记录});
}

}  // namespace vesk
