/*
 * Declares a HUD bar that holds its balances as finished texts and colours, so the layout has no
 * amounts to format. A currency push fills them, along with the score row that OnStart creates for
 * the extra panel. ShowOther opens and closes that panel, and the other actions show a message or
 * lead to a shop. A battle hides the bar, and its end shows it again.
 */
#pragma once

#include "client/ui/screen.h"
#include "shared/codes/trade_codes.h"
#include "shared/protocol/messages/currency.h"

namespace vesk {

/// The currency bar on the HUD: silver, ingots, bound ingots and crystals, and a panel of the other currencies.
class 视图_货币 final : public BaseViewModel<视图_货币> {
public:
    struct CurrencyItemViewModel : Bindable {
        Property<CurrencyTypeCode> CurrencyType{this, "CurrencyType"};
        // The unformatted amount, a plain field without a binding name. Change it through
        // SetAmount, which refreshes the text and colour too.
        int64_t Amount = 0;
        Property<std::string> AmountString{this, "AmountString"};
        Property<Color> AmountColor{this, "AmountColor"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> ShopName{this, "ShopName"};
        Property<bool> HasExchangeButton{this, "HasExchangeButton"};
        Command ClickHelpCommand{this, "ClickHelpCommand"};
        Command ClickExchangeCommand{this, "ClickExchangeCommand"};

        void SetAmount(int64_t amount);
    };

    Property<std::string> Silver{this, "Silver"};
    Property<Color> SilverColor{this, "SilverColor"};
    // Holds the push's 元宝; its 水晶 is in RealCrystal.
    Property<std::string> Crystal{this, "Crystal"};
    Property<Color> CrystalColor{this, "CrystalColor"};
    Property<std::string> BindCrystal{this, "BindCrystal"};
    Property<Color> BindCrystalColor{this, "BindCrystalColor"};
    Property<std::string> RealCrystal{this, "RealCrystal"};
    Property<Color> RealCrystalColor{this, "RealCrystalColor"};
    // Whether the panel of other currencies is open; cleared at each show, so the bar starts with
    // it closed.
    Property<bool> ShowOther{this, "ShowOther"};
    ObservableList<CurrencyItemViewModel> ViewModelList{this, "ViewModelList"};
    // Left for layouts of balances that this bar doesn't show.
    Property<std::string> Gold{this, "Gold"}, Balance{this, "Balance"}, Power{this, "Power"},
        FactionScoreStr{this, "FactionScoreStr"};
    Property<Color> GoldColor{this, "GoldColor"}, BalanceColor{this, "BalanceColor"}, PowerColor{this, "PowerColor"};

    Action 点击元宝按钮{this, "点击元宝按钮", &视图_货币::OnClickIngots};
    Action 点击绑定元宝按钮{this, "点击绑定元宝按钮", [] { ShowToast("绑定元宝可以用于武将技能洗练"); }};
    Action 查看其它货币{this, "查看其它货币", [this] { ShowOther = true; }};
    Action 隐藏其它货币{this, "隐藏其它货币", [this] { ShowOther = false; }};
    // The shop name comes with the call, so the same action can open different shops.
    Action 积分商店{this, "积分商店", [](std::string shop_name) { OpenShop(shop_name); }};
    /// The plus button beside a balance.
    Action 点击货币加号{this, "点击货币加号", [](CurrencyTypeCode currency) { OnClickPlus(currency); }};

private:
    void OnStart() override;
    void OnShowStart() override { ShowOther = false; }
    // It would lie over the battlefield; it comes back afterwards.
    void OnBattleStart(const BattleStartMessage& message) override;
    // The counterpart of the hide in OnBattleStart; without it the bar would stay hidden after a
    // battle.
    void AfterBattle() override { View->Show(/*instant=*/true); }
    void 货币_更新(const push::货币_更新& push);
    void OnClickIngots();
    static void ShowToast(const std::string& text);
    static void OpenShop(const std::string& shop_name);
    static void OnClickPlus(CurrencyTypeCode currency);

    // The same object as the row in ViewModelList, null until OnStart has run; a push that came
    // earlier would skip the score.
    std::shared_ptr<CurrencyItemViewModel> faction_battle_score_vm_;
    std::shared_ptr<CurrencyItemViewModel> gold_vm_;

    PushHandler currency_{this, &视图_货币::货币_更新, Via::Both};
};

}  // namespace vesk
