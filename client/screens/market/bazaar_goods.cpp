/*
 * Lets a buyer browse the bazaar by category and order part of an offer. The categories come from
 * the prop table at start; a click either opens sub-categories or asks the server for goods, whose
 * push is reduced to plain offers. The list turns an offer into a bindable row through `MakeRow`
 * only when it is needed, so rows can appear after a selection was made. The clicked row is kept
 * in `selected_`, and the amount, the total and the order do nothing until it is set. Prices are
 * reckoned in whole fen, and the yuan floats only feed bound properties and the log.
 */
#include "client/screens/market/bazaar_goods.h"

#include "client/net/payment_orders.h"
#include "client/screens/market/amounts.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/system.h"

namespace vesk {

视图_集市_商品列表::ItemViewModel::ItemViewModel(std::string sn, MetaRow<PropObject> meta, int32_t amount,
                                                 int64_t cents)
    : Sn(std::move(sn)), Meta(std::move(meta)), Cents(cents) {
    // The body reads the member `Meta` because the parameter `meta` has been moved from by now. It
    // must not be null; `AddItem` drops goods whose prop is unknown before an offer is made.
    Amount = amount;
    Name = Meta->Name;
    Sprite = Meta->Icon;
    Quality = Meta->Quality;
    Price = market::YuanOf(cents);
    PriceText = market::PriceText(cents);
    AmountText = Format("×{0}", amount);
}

void 视图_集市_商品列表::OnStart() {
    CategoryList.Rebuild([&] {
        for (const MetaRow<PropObject>& prop : MetaTable<PropObject>::ItemList()) {
            // Many props share a category, and `AddCategory` skips names already present, so ten
            // props of one category add one entry, in the order first met.
            if (prop->MarketSupport) AddCategory(prop->Category1);
        }
    });
    ShowItem = false;
    ShowSubCategory = false;
    BuyCommand = [this] { OnClickBuy(); };
    AddCommand = [this] { OnAddAmount(); };
    ReduceCommand = [this] { OnReduceAmount(); };
    PlayerNameValidate = "[^$]*";
}

void 视图_集市_商品列表::AddCategory(const std::string& name) {
    if (name.empty() || CategoryList.Find([&](const CategoryViewModel& row) { return *row.Category == name; })) return;
    const auto row = CategoryList.Emplace(name);
    row->ClickCommand = [this, &row = *row] { OnClickCategory(row); };
}

void 视图_集市_商品列表::AddSubCategory(const std::string& name, const std::string& icon) {
    // The first prop met with a sub-category supplies its icon; later ones with the same name
    // return here.
    if (name.empty() || SubCategoryList.Find([&](const SubCategoryViewModel& row) { return *row.Category == name; })) {
        return;
    }
    const auto row = SubCategoryList.Emplace(name, icon);
    row->ClickCommand = [this, &row = *row] { OnClickSubCategory(row); };
}

void 视图_集市_商品列表::OnClickCategory(CategoryViewModel& row) {
    for (const auto& other : CategoryList) other->Selected = false;
    row.Selected = true;
    // Shares ownership of the row, so the chosen category stays usable by `OnClickSubCategory` and
    // `ClickCategory` whatever happens to the list.
    category_ = std::static_pointer_cast<CategoryViewModel>(std::const_pointer_cast<Owner>(row.Pin()));
    const std::string name = row.Category;
    SubCategoryList.Rebuild([&] {
        for (const MetaRow<PropObject>& prop : MetaTable<PropObject>::ItemList()) {
            if (prop->Category1 == name) AddSubCategory(prop->Category2, prop->Icon);
        }
    });
    // No entries means that no prop of this category names a sub-category, so its goods are
    // requested at once. Otherwise the request waits for `OnClickSubCategory`.
    if (SubCategoryList.empty()) {
        Heading = name;
        NetworkFactory::Send(request::集市_商品列表{.Category = name});
        ShowSubCategory = false;
        ShowItem = true;
    } else {
        ShowSubCategory = true;
        ShowItem = false;
    }
    ShowItemDetail = false;
}

void 视图_集市_商品列表::OnClickSubCategory(SubCategoryViewModel& row) {
    LogDebug("你点击了 {0}", row.Category);
    for (const auto& other : SubCategoryList) other->Selected = false;
    row.Selected = true;
    sub_category_ = std::static_pointer_cast<SubCategoryViewModel>(std::const_pointer_cast<Owner>(row.Pin()));
    ShowSubCategory = false;
    ShowItem = true;
    ShowItemDetail = false;
    // Empties the list before the request, so that the former goods do not stand under the new
    // heading while the answer is on its way.
    ViewModelList.Assign({});
    const std::string category = category_ ? *category_->Category : "";
    Heading = Format("{0} · {1}", category, row.Category);
    NetworkFactory::Send(request::集市_商品列表{.Category = category, .SubCategory = *row.Category});
}

void 视图_集市_商品列表::On集市_商品列表(const push::集市_商品列表& push) {
    LogDebug("交易_商品列表");
    std::vector<Offer> offers;
    offers.reserve(std::min(push.Goods.size(), kMostOffers));
    for (const BazaarGoodsRow& goods : push.Goods) {
        // The cap counts accepted offers, not rows read: goods that `AddItem` drops use up no
        // place. A push of 30 rows reserves 30, one of 3000 reserves 2000.
        if (offers.size() == kMostOffers) break;
        AddItem(offers, goods);
    }
    ViewModelList.Assign(std::move(offers));
}

void 视图_集市_商品列表::AddItem(std::vector<Offer>& offers, const BazaarGoodsRow& goods) {
    const auto meta = MetaTable<PropObject>::ById(goods.PropId);
    if (!meta) return;
    // The price is money: a price that is no number is no offer.
    const auto cents = market::CentsOf(goods.Price);
    if (!cents) return LogWarning("集市商品 {0} 的价格无效", goods.GoodSn);
    offers.push_back({.sn = goods.GoodSn, .meta = meta, .amount = goods.Amount, .cents = *cents});
}

std::shared_ptr<视图_集市_商品列表::ItemViewModel> 视图_集市_商品列表::MakeRow(const Offer& offer) {
    auto row = std::make_shared<ItemViewModel>(offer.sn, offer.meta, offer.amount, offer.cents);
    // `OnClickItem` can only unmark rows already made, so a row made later works out its own mark.
    // It compares serials, as the chosen row may be an older object for the same offer.
    row->Selected = selected_ && selected_->Sn == offer.sn;
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    return row;
}

void 视图_集市_商品列表::OnClickItem(ItemViewModel& row) {
    ViewModelList.ForEachMade([](size_t, ItemViewModel& other) { other.Selected = false; });
    row.Selected = true;
    // Must come before `SetTotalAmount` below, which returns at once without a selection and takes
    // its limit and unit price from it.
    selected_ = std::static_pointer_cast<ItemViewModel>(std::const_pointer_cast<Owner>(row.Pin()));
    ShowItemDetail = true;
    SelectedAmount = row.Amount;
    SelectedDesc = row.Meta->Desc;
    SelectedName = row.Meta->Name;
    SelectedPrice = row.Price;
    SelectedPriceText = row.PriceText;
    SelectedSprite = row.Meta->Icon;
    SelectedQuality = row.Meta->Quality;
    SetTotalAmount(1);
}

// Clicks, steps and typed text all end here, so the amount is clamped against the offer in one
// place. Three units at 990 fen make 2970 fen, shown as "¥29.7"; when `TotalOf` yields nothing, a
// dash is shown and the float is 0.
void 视图_集市_商品列表::SetTotalAmount(int64_t n) {
    if (!selected_) return;
    const int32_t amount = market::ClampAmount(n, selected_->Amount);
    const auto total = market::TotalOf(selected_->Cents, amount);
    TotalPrice = total ? market::YuanOf(*total) : 0.0f;
    TotalPriceText = total ? market::PriceText(*total) : "—";
    TotalAmount = Format("{0}", amount);
}

void 视图_集市_商品列表::StepAmount(int step) {
    if (const auto amount = market::Stepped(TotalAmount, step)) SetTotalAmount(*amount);
}

void 视图_集市_商品列表::OnAddAmount() {
    StepAmount(1);
}

void 视图_集市_商品列表::OnReduceAmount() {
    StepAmount(-1);
}

void 视图_集市_商品列表::OnAmountValueChanged(const std::string& text) {
    LogDebug("value changed to {0}", text);
    if (const auto amount = market::WholeNumber(text)) SetTotalAmount(*amount);
}

void 视图_集市_商品列表::OnClickBuy() {
    LogDebug("will buy {0},{1},{2}", SelectedName, TotalAmount, TotalPrice);
    if (!selected_) return;
    // The amount is read back from the displayed text. The total is worked out only to check it
    // against the bazaar's limit; the request carries just the serial and the amount.
    const auto amount = market::WholeNumber(*TotalAmount, 0);
    if (!amount) return;
    if (!market::OrderTotal(*amount, selected_->Cents, market::kBazaarMostTotalCents)) {
        return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    }
    PaymentOrders::Place(request::集市_商品下单{.Sn = selected_->Sn, .Amount = static_cast<int32_t>(*amount)});
}

void 视图_集市_商品列表::ClickCategory() {
    // Replays the click on the kept category. One without sub-categories requests its goods again;
    // one with them returns to the choice of sub-category.
    if (Instance && Instance->category_) Instance->OnClickCategory(*Instance->category_);
}

}  // namespace vesk
