#include "client/screens/market/goods_list.h"

#include "client/items/instance_dialog.h"
#include "client/net/game_utils.h"
#include "client/screens/market/bounded.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"

namespace vesk {

void 视图_商品列表::ItemViewModel::SetPrice(int32_t price) {
    Price = price;
    const GameUtils::MoneyText money = GameUtils::FormatMoney(price);
    // A price that is not positive is no price, whatever the server sent.
    DisplayPrice = price > 0 ? money.text : "—";
    DisplayPriceColor = money.color;
}

void 视图_商品列表::OnStart() {
    ShowItem = false;
    ShowSubCategory = false;
    BuyCommand = [this] { OnClickBuy(); };
    AddCommand = [this] { StepAmount(1); };
    ReduceCommand = [this] { StepAmount(-1); };
    PlayerNameValidate = "[^$]*";
}

void 视图_商品列表::OnShowStart() {
    if (!mainCategoryReady) NetworkFactory::Send(request::交易_请求主分类{});
}

void 视图_商品列表::On交易_请求主分类(const push::交易_请求主分类& push) {
    CategoryList.Rebuild([&] {
        for (const TradeCategoryContract& contract : push.Categories) AddCategory(contract);
        AddCategory({.Id = k公示, .Name = "公示"});
        AddCategory({.Id = k收藏, .Name = "收藏"});
    });
    if (!mainCategoryReady) {
        if (const auto row = CategoryList.Find([](const CategoryViewModel& row) { return *row.Category == "神兵"; })) {
            OnClickCategory(*row);
        }
    }
    mainCategoryReady = true;
}

void 视图_商品列表::AddCategory(const TradeCategoryContract& contract) {
    if (contract.Name.empty()) return;
    const auto row = CategoryList.Emplace();
    row->Id = contract.Id;
    row->Category = contract.Name;
    row->ClickCommand = [this, &row = *row] { OnClickCategory(row); };
}

void 视图_商品列表::AddSubCategory(const TradeCategoryContract& contract) {
    if (contract.Name.empty()) return;
    const auto row = SubCategoryList.Emplace();
    row->Id = contract.Id;
    row->Category = contract.Name;
    row->Sprite = contract.Icon;
    row->ClickCommand = [this, &row = *row] { OnClickSubCategory(row); };
}

void 视图_商品列表::OnClickCategory(CategoryViewModel& row) {
    for (const auto& other : CategoryList) other->Selected = false;
    ShowPageInfo = false;
    row.Selected = true;
    selected_category_ = Share(row);
    selected_sub_category_ = nullptr;
    if (!row.SubCategoryReady) {
        NetworkFactory::Send(request::交易_请求二级分类{.Category = row.Category});
        return;
    }
    SubCategoryList.Rebuild([&] {
        for (const TradeCategoryContract& contract : row.SubCategoryList) AddSubCategory(contract);
    });
    if (SubCategoryList.empty()) {
        NetworkFactory::Send(request::交易_商品列表{.CategoryId = row.Id, .Page = 1});
        ShowSubCategory = false;
        ShowItem = true;
    } else {
        ShowSubCategory = true;
        ShowItem = false;
    }
    ShowItemDetail = false;
}

void 视图_商品列表::On交易_请求二级分类(const push::交易_请求二级分类& push) {
    const auto row = CategoryList.Find([&](const CategoryViewModel& row) { return *row.Category == push.Category; });
    if (!row) return;
    row->SubCategoryList = push.SubCategories;
    row->SubCategoryReady = true;
    OnClickCategory(*row);
}

void 视图_商品列表::OnClickSubCategory(SubCategoryViewModel& row) {
    LogDebug("你点击了 {0},{1}", row.Category, row.Id);
    for (const auto& other : SubCategoryList) other->Selected = false;
    ShowPageInfo = false;
    row.Selected = true;
    selected_sub_category_ = Share(row);
    ShowSubCategory = false;
    ShowItem = true;
    ShowItemDetail = false;
    ViewModelList.Clear();
    NetworkFactory::Send(request::交易_商品列表{.CategoryId = row.Id, .Page = 1});
}

void 视图_商品列表::TurnPage(int step) {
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
    ViewModelList.Rebuild([&] {
        for (const TradeGoodsRow& goods : market::Bounded(push.Goods, kMostOffers, "交易_商品列表")) AddItem(goods);
    });
    ShowPageInfo = true;
}

void 视图_商品列表::AddItem(const TradeGoodsRow& goods) {
    const auto meta = MetaTable<PropObject>::ById(goods.PropTypeId);
    if (!meta) return;
    const auto row = ViewModelList.Emplace();
    row->Id = goods.Id;
    row->Meta = meta;
    row->Amount = goods.Amount;
    row->PropObjectId = goods.PropObjectId;
    row->Fav = goods.Fav;
    row->Name = meta->DisplayName();
    row->Sprite = meta->Icon;
    row->Quality = meta->Quality;
    row->SetPrice(goods.Price);
    row->Status = goods.Status;
    row->StatusText = IsEnumMember(goods.Status) ? std::string(EnumName(goods.Status)) : "";
    row->TimeStr = market::MinutesText(goods.Minutes);
    row->ClickCommand = [this, &row = *row] { OnClickItem(row, true); };
}

void 视图_商品列表::OnClickItem(ItemViewModel& row, bool open_dialog) {
    for (const auto& other : ViewModelList) other->Selected = false;
    row.Selected = true;
    selected_item_ = Share(row);
    ShowItemDetail = true;
    SelectedAmount = row.Amount;
    SelectedDesc = row.Meta->Desc;
    SelectedName = row.Meta->DisplayName();
    SelectedPrice = row.Price;
    SelectedPriceText = row.DisplayPrice;
    SelectedSprite = row.Meta->Icon;
    SelectedQuality = row.Meta->Quality;
    Fav = row.Fav;
    if (!row.PropObjectId.IsEmpty() && open_dialog) 视图_道具实例详情::Show(row.PropObjectId, row.Meta, {}, false);
    SetTotalAmount(1);
}

void 视图_商品列表::OpenSelectedItem() {
    if (selected_item_ && !selected_item_->PropObjectId.IsEmpty()) {
        视图_道具实例详情::Show(selected_item_->PropObjectId, selected_item_->Meta, {}, false);
    }
}

void 视图_商品列表::SetTotalAmount(int64_t amount) {
    if (!selected_item_) return;
    LogDebug("--- {0},{1}", amount, SelectedAmount);
    const int32_t clamped = market::ClampAmount(amount, selected_item_->Amount);
    TotalPrice = int64_t{clamped} * SelectedPrice;
    DisplayTotalPrice = TotalPrice > 0 ? GameUtils::FormatMoney(TotalPrice).text : "—";
    TotalAmount = ToText(clamped);
}

void 视图_商品列表::StepAmount(int delta) {
    if (const auto amount = market::Stepped(TotalAmount, delta)) SetTotalAmount(*amount);
}

void 视图_商品列表::AmountEdited(std::string text) {
    LogDebug("value changed to {0}", text);
    if (const auto amount = market::WholeNumber(text)) SetTotalAmount(*amount);
}

void 视图_商品列表::OnClickBuy() {
    LogDebug("will buy {0},{1},{2}", SelectedName, TotalAmount, TotalPrice);
    if (!selected_item_) return;
    const auto amount = market::WholeNumber(*TotalAmount, 0);
    if (!amount) return;
    // The server settles the total in 32 bits, as the listing's rule has it.
    if (!market::OrderTotal(*amount, SelectedPrice, market::kTradeHighestTotal)) {
        return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    }
    NetworkFactory::Send(request::交易_购买物品{
        .Id = selected_item_->Id, .Amount = static_cast<int32_t>(*amount), .Price = SelectedPrice});
}

void 视图_商品列表::SendFavourite(bool add) {
    if (!selected_item_) return;
    if (add) return NetworkFactory::Send(request::交易_收藏商品{.Id = selected_item_->Id});
    NetworkFactory::Send(request::交易_取消收藏{.Id = selected_item_->Id});
}

void 视图_商品列表::On交易_商品列表_刷新单个商品(const push::交易_商品列表_刷新单个商品& push) {
    const auto row = ViewModelList.Find([&](const ItemViewModel& row) { return row.Id == push.Id; });
    if (!row) return;
    if (push.Amount != 0) {
        row->Amount = push.Amount;
        // The price text follows the price that a purchase would now pay.
        row->SetPrice(push.Price);
        row->Fav = push.Fav;
        OnClickItem(*row, false);
    } else {
        ViewModelList.Remove(*row);
        ShowItemDetail = false;
    }
}

void 视图_商品列表::OpenStall() {
    GraphNodeLoader::LoadNode(nodes::列出摊位);
}

}  // namespace vesk
