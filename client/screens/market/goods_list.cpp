/*
 * Runs the goods screens of the trade market and the bazaar from one template, with `self()` and
 * `Kind` supplying what differs. A category click fills the sub-categories or asks for goods, the
 * pushed goods become rows, and a chosen row feeds the detail pane, the amount and at last the
 * order. The chosen category, sub-category and item are the state that these steps share. The
 * trade market gets its categories from the server and pages its goods; the bazaar takes its
 * categories from the item table.
 */
#include "client/screens/market/goods_list.h"

#include "client/items/instance_dialog.h"
#include "client/net/game_utils.h"
#include "client/net/payment_orders.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/tables.h"

namespace vesk {

template <class Self, class Kind>
void GoodsList<Self, Kind>::OnStart() {
    // Gives the market its chance to fill the categories at start; the bazaar does so here, while
    // the trade market's come later by push.
    self().OnCategoriesStart();
    ShowItem = false;
    ShowSubCategory = false;
    BuyCommand = [this] { OnClickBuy(); };
    AddCommand = [this] { StepAmount(1); };
    ReduceCommand = [this] { StepAmount(-1); };
    PlayerNameValidate = "[^$]*";
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::AddCategory(int16_t id, const std::string& name) {
    // A nameless category is left out. With `Kind::kUniqueNames` a repeated name is dropped too,
    // which matters where one name is offered for each item of a table.
    if (name.empty()) return;
    if (Kind::kUniqueNames && CategoryList.Find([&](const CategoryViewModel& row) { return *row.Category == name; })) {
        return;
    }
    const auto row = CategoryList.Emplace();
    row->Id = id;
    row->Category = name;
    row->ClickCommand = [this, &row = *row] { OnClickCategory(row); };
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::AddSubCategory(int16_t id, const std::string& name, const std::string& icon) {
    if (name.empty()) return;
    if (Kind::kUniqueNames &&
        SubCategoryList.Find([&](const SubCategoryViewModel& row) { return *row.Category == name; })) {
        return;
    }
    const auto row = SubCategoryList.Emplace();
    row->Id = id;
    row->Category = name;
    row->Sprite = icon;
    row->ClickCommand = [this, &row = *row] { OnClickSubCategory(row); };
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::OnClickCategory(CategoryViewModel& row) {
    // In the trade market this can run twice for one click: first to send the request for
    // sub-categories, then again from the push that brings them. Whatever stands above the early
    // return must therefore bear repeating.
    for (const auto& other : CategoryList) other->Selected = false;
    row.Selected = true;
    selected_category_ = Share(row);
    // Cleared so that paging doesn't go on using a sub-category of the category left behind.
    selected_sub_category_ = nullptr;
    // The trade market asks the server for the sub-categories first, and goes on when they come.
    if (!self().FillSubCategories(row)) return;
    // Without sub-categories the goods are asked for at once; otherwise the player has to choose
    // one first, and `OnClickSubCategory` asks.
    if (SubCategoryList.empty()) {
        self().AskGoods(row, nullptr);
        ShowSubCategory = false;
        ShowItem = true;
    } else {
        ShowSubCategory = true;
        ShowItem = false;
    }
    ShowItemDetail = false;
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::OnClickSubCategory(SubCategoryViewModel& row) {
    for (const auto& other : SubCategoryList) other->Selected = false;
    row.Selected = true;
    selected_sub_category_ = Share(row);
    ShowSubCategory = false;
    ShowItem = true;
    ShowItemDetail = false;
    // Emptied before the request goes out, so that the former goods don't stand under the new
    // sub-category until the push comes.
    self().ViewModelList.Clear();
    if (selected_category_) self().AskGoods(*selected_category_, &row);
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::OnClickItem(ItemViewModel& row, bool open_dialog) {
    self().ForEachRow([](ItemViewModel& other) { other.Selected = false; });
    row.Selected = true;
    // Shares ownership of the row, so the chosen item stays valid when a later push replaces the
    // rows of the list.
    selected_item_ = std::static_pointer_cast<ItemViewModel>(std::const_pointer_cast<Owner>(row.Pin()));
    ShowItemDetail = true;
    SelectedAmount = row.Amount;
    SelectedDesc = row.Meta->Desc;
    SelectedName = Kind::NameOf(*row.Meta);
    SelectedPrice = row.Price;
    SelectedPriceText = Kind::PriceTextOf(row);
    SelectedSprite = row.Meta->Icon;
    SelectedQuality = row.Meta->Quality;
    self().Chosen(row, open_dialog);
    // Needs `selected_item_` from above, as `SetTotalAmount` does nothing without it. Choosing a
    // row again also starts the amount over.
    SetTotalAmount(1);
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::SetTotalAmount(int64_t amount) {
    if (!selected_item_) return;
    LogDebug("--- {0},{1}", amount, SelectedAmount);
    // `amount` is 64 bits wide so that a number too large for 32 bits reaches the clamp whole
    // instead of being cut first.
    const int32_t clamped = market::ClampAmount(amount, selected_item_->Amount);
    const auto total = market::TotalOf(Kind::UnitsOf(*selected_item_), clamped);
    // If no total can be formed, the number falls back to its default and the text to a dash, so
    // the old total doesn't linger.
    TotalPrice = total ? Kind::TotalOf(*total) : typename Kind::Total{};
    TotalPriceText = total ? Kind::TotalText(*total) : "—";
    // The clamped amount goes back to the field as text; `StepAmount` and `OnClickBuy` read it
    // from there, not from a number kept aside.
    TotalAmount = ToText(clamped);
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::StepAmount(int delta) {
    // Counts from what the field holds now. If that gives no amount, the field and the total stay
    // as they are.
    if (const auto amount = market::Stepped(TotalAmount, delta)) SetTotalAmount(*amount);
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::AmountEdited(const std::string& text) {
    LogDebug("value changed to {0}", text);
    // Text that gives no number leaves the last total in place, so a half-typed entry doesn't
    // disturb it.
    if (const auto amount = market::WholeNumber(text)) SetTotalAmount(*amount);
}

template <class Self, class Kind>
void GoodsList<Self, Kind>::OnClickBuy() {
    LogDebug("will buy {0},{1},{2}", SelectedName, TotalAmount, TotalPrice);
    if (!selected_item_) return;
    // Parsed anew from the field. An order goes out only if a row is chosen, this gives a number
    // and `OrderTotal` accepts it; only then is the amount narrowed to 32 bits.
    const auto amount = market::WholeNumber(*TotalAmount, 0);
    if (!amount) return;
    // One rule for both markets: a real amount, unit price and total, whatever a server or the field says.
    if (!market::OrderTotal(*amount, Kind::UnitsOf(*selected_item_), Kind::kMostTotal)) {
        return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    }
    self().Order(*selected_item_, static_cast<int32_t>(*amount));
}

// The trade market.

void TradeGoods::ItemViewModel::SetPrice(int32_t price) {
    // Keeps the number as it came even when the text hides it: a price of 0 leaves `Price` at 0
    // and shows "—".
    Price = price;
    const GameUtils::MoneyText money = GameUtils::FormatMoney(price);
    // A price that is not positive is no price, whatever the server sent.
    DisplayPrice = price > 0 ? money.text : "—";
    DisplayPriceColor = money.color;
}

std::string TradeGoods::TotalText(int64_t total) {
    return total > 0 ? GameUtils::FormatMoney(total).text : "—";
}

void 视图_商品列表::OnShowStart() {
    // Asks on each showing until the categories have come once; after that the list at hand is
    // used.
    if (!mainCategoryReady) NetworkFactory::Send(request::交易_请求主分类{});
}

void 视图_商品列表::On交易_请求主分类(const push::交易_请求主分类& push) {
    CategoryList.Rebuild([&] {
        for (const TradeCategoryContract& contract : push.Categories) AddCategory(contract.Id, contract.Name);
        // These two don't come from the server: they are added after its categories, with ids of
        // the client's own.
        AddCategory(k公示, "公示");
        AddCategory(k收藏, "收藏");
    });
    // Tested before the flag is set below, so only the first push opens "神兵" by itself; a later
    // one leaves the player's choice alone.
    if (!mainCategoryReady) {
        if (const auto row = CategoryList.Find([](const CategoryViewModel& row) { return *row.Category == "神兵"; })) {
            OnClickCategory(*row);
        }
    }
    mainCategoryReady = true;
}

bool 视图_商品列表::FillSubCategories(CategoryViewModel& row) {
    ShowPageInfo = false;
    // False tells `OnClickCategory` to stop and wait for the push. Once a category's
    // sub-categories have come, later clicks are served from the copy kept in the row.
    if (!row.SubCategoryReady) {
        NetworkFactory::Send(request::交易_请求二级分类{.Category = row.Category});
        return false;
    }
    SubCategoryList.Rebuild([&] {
        for (const TradeCategoryContract& contract : row.SubCategoryList) {
            AddSubCategory(contract.Id, contract.Name, contract.Icon);
        }
    });
    return true;
}

void 视图_商品列表::On交易_请求二级分类(const push::交易_请求二级分类& push) {
    // Found by name, since the request names the category too; an answer for a category that isn't
    // listed is dropped.
    const auto row = CategoryList.Find([&](const CategoryViewModel& row) { return *row.Category == push.Category; });
    if (!row) return;
    row->SubCategoryList = push.SubCategories;
    row->SubCategoryReady = true;
    // Repeats the click, which now gets past `FillSubCategories`. An empty answer counts as ready
    // as well, so such a category goes straight to its goods.
    OnClickCategory(*row);
}

void 视图_商品列表::AskGoods(const CategoryViewModel& category, const SubCategoryViewModel* sub) {
    if (sub) {
        LogDebug("你点击了 {0},{1}", sub->Category, sub->Id);
        ShowPageInfo = false;
    }
    // One field carries either id: the sub-category's if there is one, else the category's. A new
    // choice starts at page 1.
    NetworkFactory::Send(request::交易_商品列表{.CategoryId = sub ? sub->Id : category.Id, .Page = 1});
}

void 视图_商品列表::TurnPage(int step) {
    // On page 1 of 3 a step back does nothing, and on page 3 neither does a step forward.
    // `CurrentPage` isn't changed here: it moves when the server's page comes.
    if (step < 0 && CurrentPage <= 1) return;
    if (step > 0 && CurrentPage >= TotalPage) return;
    const int16_t id = selected_sub_category_ ? selected_sub_category_->Id
                       : selected_category_   ? selected_category_->Id
                                              : int16_t{0};
    if (id == 0) return 视图_冒泡消息::ShowMessage("分类出错了");
    NetworkFactory::Send(request::交易_商品列表{.CategoryId = id, .Page = *CurrentPage + step});
}

void 视图_商品列表::交易_商品列表(const push::交易_商品列表& push) {
    CurrentPage = push.CurrentPage;
    TotalPage = push.TotalPage;
    PageText = Format("{0}/{1}", push.CurrentPage, push.TotalPage);
    std::vector<Offer> offers;
    offers.reserve(push.Goods.size());
    for (const TradeGoodsRow& goods : push.Goods) {
        // Goods whose item type isn't in the table are left out, so a page can show fewer rows
        // than were pushed. The rest of the code can then use `meta` without a check.
        if (auto meta = MetaTable<PropObject>::ById(goods.PropTypeId)) offers.push_back({goods, std::move(meta)});
    }
    ViewModelList.Assign(std::move(offers));
    ShowPageInfo = true;
}

std::shared_ptr<视图_商品列表::ItemViewModel> 视图_商品列表::MakeRow(const Offer& offer) {
    auto row = std::make_shared<ItemViewModel>();
    ShowOffer(*row, offer);
    row->ClickCommand = [this, &row = *row] { OnClickItem(row, true); };
    return row;
}

void 视图_商品列表::ShowOffer(ItemViewModel& row, const Offer& offer) {
    const TradeGoodsRow& goods = offer.goods;
    row.Id = goods.Id;
    row.Meta = offer.meta;
    row.Amount = goods.Amount;
    row.PropObjectId = goods.PropObjectId;
    row.Fav = goods.Fav;
    row.Name = offer.meta->DisplayName();
    row.Sprite = offer.meta->Icon;
    row.Quality = offer.meta->Quality;
    row.SetPrice(goods.Price);
    row.Status = goods.Status;
    // A state that the enum doesn't know gets an empty text, while `Status` still holds the value
    // sent.
    row.StatusText = IsEnumMember(goods.Status) ? std::string(EnumName(goods.Status)) : "";
    row.TimeStr = market::MinutesText(goods.Minutes);
    row.Selected = false;
}

void 视图_商品列表::Chosen(ItemViewModel& row, bool open_dialog) {
    Fav = row.Fav;
    // Only goods with an object id have an instance to show. `open_dialog` is false when a refresh
    // chooses the row, so a push never opens the dialog.
    if (!row.PropObjectId.IsEmpty() && open_dialog) 视图_道具实例详情::Show(row.PropObjectId, row.Meta, {}, false);
}

void 视图_商品列表::OpenSelectedItem() {
    if (selected_item_ && !selected_item_->PropObjectId.IsEmpty()) {
        视图_道具实例详情::Show(selected_item_->PropObjectId, selected_item_->Meta, {}, false);
    }
}

void 视图_商品列表::Order(const ItemViewModel& row, int32_t amount) {
    // Sends the price that the row holds now, which is the latest one a push has brought.
    NetworkFactory::Send(request::交易_购买物品{.Id = row.Id, .Amount = amount, .Price = row.Price});
}

void 视图_商品列表::SendFavourite(bool add) {
    // Only sends the request; the mark on the row changes when a push brings a new `Fav`.
    if (!selected_item_) return;
    if (add) return NetworkFactory::Send(request::交易_收藏商品{.Id = selected_item_->Id});
    NetworkFactory::Send(request::交易_取消收藏{.Id = selected_item_->Id});
}

void 视图_商品列表::On交易_商品列表_刷新单个商品(const push::交易_商品列表_刷新单个商品& push) {
    const auto index = ViewModelList.FindEntry([&](const Offer& offer) { return offer.goods.Id == push.Id; });
    if (!index) return;
    // An amount of 0 means that the offer is gone: its row is removed and the detail pane is
    // hidden.
    if (push.Amount != 0) {
        ViewModelList.Update(*index, [&](Offer& offer, ItemViewModel* row) {
            offer.goods.Amount = push.Amount;
            offer.goods.Price = push.Price;
            offer.goods.Fav = push.Fav;
            // An offer may have no row yet. The offer itself is already updated, so a row that
            // `MakeRow` builds later shows the new values.
            if (!row) return;
            row->Amount = push.Amount;
            // The price text follows the price that a purchase would now pay.
            row->SetPrice(push.Price);
            row->Fav = push.Fav;
        });
        // Chooses the row again so that the detail pane and the total take on the new price and
        // amount.
        OnClickItem(*ViewModelList[*index], false);
    } else {
        ViewModelList.RemoveAt(*index);
        ShowItemDetail = false;
    }
}

// The bazaar.

BazaarGoods::ItemViewModel::ItemViewModel(std::string sn, MetaRow<PropObject> meta, int32_t amount, int64_t cents)
    : Sn(std::move(sn)), Meta(std::move(meta)), Cents(cents) {
    // The body reads `Meta`, as the `meta` parameter was moved from in the initializer list.
    // `Cents` keeps the exact price; `Price` and the text are derived from it.
    Amount = amount;
    Name = Meta->Name;
    Sprite = Meta->Icon;
    Quality = Meta->Quality;
    Price = market::YuanOf(cents);
    PriceText = market::PriceText(cents);
    AmountText = Format("×{0}", amount);
}

void 视图_集市_商品列表::OnCategoriesStart() {
    CategoryList.Rebuild([&] {
        for (const MetaRow<PropObject>& prop : MetaTable<PropObject>::ItemList()) {
            // The id is 0 because the bazaar's requests go by category name, not by number.
            if (prop->MarketSupport) AddCategory(0, prop->Category1);
        }
    });
}

bool 视图_集市_商品列表::FillSubCategories(CategoryViewModel& row) {
    // Never waits for the server: the sub-categories are gathered from the item table by name, so
    // this returns true and the click goes on at once.
    const std::string name = row.Category;
    SubCategoryList.Rebuild([&] {
        for (const MetaRow<PropObject>& prop : MetaTable<PropObject>::ItemList()) {
            if (prop->Category1 == name) AddSubCategory(0, prop->Category2, prop->Icon);
        }
    });
    return true;
}

void 视图_集市_商品列表::AskGoods(const CategoryViewModel& category, const SubCategoryViewModel* sub) {
    if (!sub) {
        Heading = *category.Category;
        // Without a sub-category the request leaves that field at its default.
        return NetworkFactory::Send(request::集市_商品列表{.Category = category.Category});
    }
    LogDebug("你点击了 {0}", sub->Category);
    Heading = Format("{0} · {1}", category.Category, sub->Category);
    NetworkFactory::Send(request::集市_商品列表{.Category = category.Category, .SubCategory = *sub->Category});
}

void 视图_集市_商品列表::On集市_商品列表(const push::集市_商品列表& push) {
    LogDebug("交易_商品列表");
    std::vector<Offer> offers;
    for (const BazaarGoodsRow& goods : push.Goods) {
        const auto meta = MetaTable<PropObject>::ById(goods.PropId);
        if (!meta) continue;
        // The price is money: a price that is no number is no offer.
        const auto cents = market::CentsOf(goods.Price);
        if (!cents) {
            LogWarning("集市商品 {0} 的价格无效", goods.GoodSn);
            continue;
        }
        offers.push_back({.sn = goods.GoodSn, .meta = meta, .amount = goods.Amount, .cents = *cents});
    }
    ViewModelList.Assign(std::move(offers));
}

std::shared_ptr<视图_集市_商品列表::ItemViewModel> 视图_集市_商品列表::MakeRow(const Offer& offer) {
    auto row = std::make_shared<ItemViewModel>(offer.sn, offer.meta, offer.amount, offer.cents);
    // A push builds new rows while `selected_item_` still holds an older one, so the choice is
    // carried over by serial, not by pointer.
    row->Selected = selected_item_ && selected_item_->Sn == offer.sn;
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
    return row;
}

void 视图_集市_商品列表::Order(const ItemViewModel& row, int32_t amount) {
    // The order names the offer and the amount but no price, unlike the trade market's.
    PaymentOrders::Place(request::集市_商品下单{.Sn = row.Sn, .Amount = amount});
}

void 视图_集市_商品列表::ClickCategory() {
    // Static, so it goes through `Instance`: it repeats the click on the chosen category to ask
    // for its contents again, and does nothing if the screen isn't there or no category was
    // chosen.
    if (Instance && Instance->selected_category_) Instance->OnClickCategory(*Instance->selected_category_);
}

// The template's members are defined in this source file, so other sources link against these two
// instantiations. They stand last because an explicit instantiation covers only the members
// defined before it.
template class GoodsList<视图_商品列表, TradeGoods>;
template class GoodsList<视图_集市_商品列表, BazaarGoods>;

}  // namespace vesk
