#pragma once

#include "client/screens/shops/shop.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/shops.h"

namespace vesk {

/// A shop that the server keeps for one currency, opened by name, by a currency's plus button or by the server.
class 视图_静态货币商店 final : public BaseViewModel<视图_静态货币商店, ShopBase> {
public:
    static constexpr const char* kNode = "静态货币商店";

    Property<std::string> ShopName{this, "ShopName"};
    Property<CurrencyTypeCode> CurrencyType{this, "CurrencyType"};
    Property<int64_t> CurrencyValue{this, "CurrencyValue"};

    /// The node of graph "其他" that shows the shop. A plus button sets it, and it holds until the next one.
    static inline Static<std::string> TargetNodeName{kNode};

    /// Opens the shop on the game manager, so that the opening outlives its caller.
    static void ShowShop(std::string shop_name, CurrencyTypeCode currency);
    static Routine ShowShopAsync(std::string shop_name, CurrencyTypeCode currency);
    /// What a button that names a shop does.
    static Routine ShopLoader(std::string shop_name, CurrencyTypeCode currency, bool show_other);
    /// What a plus button beside a balance does: the server answers by naming the shop. An empty node is the default.
    static Routine ClickCurrencyButton(CurrencyTypeCode currency, bool is_plus, std::string target_node_name);

    void OnClickBuy() override;

private:
    void OnStart() override;
    void OnShowStart() override;
    void On打开货币商店(const push::打开货币商店& push);
    void On静态货币商店_获取列表V2(const push::静态货币商店_获取列表V2& push);
    void OnBalances(const push::货币_更新& push) override;
    CurrencyTypeCode ShopCurrency() const override { return CurrencyType; }
    void On静态货币商店_物品更新V2(const push::静态货币商店_物品更新V2& push);
    void On选中道具(const push::选中道具& push);
    void SelectTarget();

    int32_t select_target_prop_id_ = 0;

    PushHandler open_{this, &视图_静态货币商店::On打开货币商店};
    PushHandler list_{this, &视图_静态货币商店::On静态货币商店_获取列表V2};
    PushHandler update_{this, &视图_静态货币商店::On静态货币商店_物品更新V2};
    PushHandler select_{this, &视图_静态货币商店::On选中道具};
};

}  // namespace vesk
