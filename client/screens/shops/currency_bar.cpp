/*
 * Fills the currency bar from the server's balance push, formatting each amount into a text and a
 * colour. OnStart makes the single row of the extra panel and keeps a pointer to it, so that later
 * pushes update it in place. The bar hides when a battle starts, and its buttons show messages or
 * lead to shops.
 */
#include "client/screens/shops/currency_bar.h"

#include "client/net/game_manager.h"
#include "client/net/game_utils.h"
#include "client/screens/shops/static_shop.h"
#include "client/screens/shops/table_shops.h"
#include "client/startup/system/help.h"
#include "client/ui/notices/toast.h"

namespace vesk {
namespace {

constexpr int32_t kScoreHelp = 1;

}  // namespace

// Sets the raw amount, its text and its colour together, so that the three agree.
void 视图_货币::CurrencyItemViewModel::SetAmount(int64_t amount) {
    Amount = amount;
    const auto money = GameUtils::FormatMoney(amount);
    AmountColor = money.color;
    AmountString = money.text;
}

void 视图_货币::OnStart() {
    ViewModelList.Rebuild([&] {
        auto score = ViewModelList.Emplace();
        score->CurrencyType = CurrencyTypeCode::帮战积分;
        score->Sprite = "帮战积分";
        score->HasExchangeButton = true;
        score->ShopName = "帮战积分";
        score->ClickHelpCommand = [] { 视图_帮助中心::Show(kScoreHelp); };
        score->ClickExchangeCommand = [] { OpenShop("帮战积分"); };
        faction_battle_score_vm_ = score;
    });
}

void 视图_货币::OnBattleStart(const BattleStartMessage& message) {
    // The base handler is replaced by this override, so it has to be called here to run at all.
    BaseViewModel::OnBattleStart(message);
    View->Hide(/*instant=*/true);
}

// The property names differ from the push's: 元宝 goes to Crystal, 虚拟元宝 to BindCrystal and 水晶 to
// RealCrystal. Pairing them by name would show one balance as another.
void 视图_货币::货币_更新(const push::货币_更新& push) {
    const auto silver = GameUtils::FormatMoney(push.银币);
    const auto ingots = GameUtils::FormatMoney(push.元宝);
    const auto bound = GameUtils::FormatMoney(push.虚拟元宝);
    const auto crystals = GameUtils::FormatMoney(push.水晶);
    Silver = silver.text;
    Crystal = ingots.text;
    BindCrystal = bound.text;
    RealCrystal = crystals.text;
    SilverColor = silver.color;
    CrystalColor = ingots.color;
    BindCrystalColor = bound.color;
    RealCrystalColor = crystals.color;
    // The score item shows its balance too, which the push carries under its own number.
    if (faction_battle_score_vm_) faction_battle_score_vm_->SetAmount(push.帮战积分);
}

void 视图_货币::OnClickIngots() {
    // With no game manager the message ends after the colon.
    ShowToast("官方福利群领取元宝:" +
              (GameManager::Instance ? GameManager::Instance->LocalSettings.QQGroupNumber : ""));
}

void 视图_货币::ShowToast(const std::string& text) {
    视图_冒泡消息::ShowMessage(text);
}

void 视图_货币::OpenShop(const std::string& shop_name) {
    视图_货币商店::Show(shop_name);
}

}  // namespace vesk

namespace vesk {

void 视图_货币::OnClickPlus(CurrencyTypeCode currency) {
    GameManager::Run(视图_静态货币商店::ClickCurrencyButton(currency, /*is_plus=*/true, ""));
}

}  // namespace vesk
