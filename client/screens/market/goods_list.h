#pragma once

#include "client/screens/market/amounts.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/bazaar.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// A buyer's goods, on either market: categories, and sub-categories where a category has them, the offers of the
/// chosen one, and the chosen offer with the amount to buy and its total. `Kind` says how the market counts a price and
/// where its categories come from; `Self`, the screen, asks for the goods and places the order, and keeps what only its
/// market has (pages and favourites, or the payment road).
template <class Self, class Kind>
class GoodsList : public ScreenBase {
public:
    struct CategoryViewModel : Bindable {
        int16_t Id = 0;
        /// The server's sub-categories have arrived, on the trade market.
        bool SubCategoryReady = false;
        std::vector<TradeCategoryContract> SubCategoryList;
        Property<std::string> Category{this, "Category"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    struct SubCategoryViewModel : Bindable {
        int16_t Id = 0;
        Property<std::string> Category{this, "Category"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    using ItemViewModel = typename Kind::ItemViewModel;

    ObservableList<CategoryViewModel> CategoryList{this, "CategoryList"};
    ObservableList<SubCategoryViewModel> SubCategoryList{this, "SubCategoryList"};
    Property<bool> ShowSubCategory{this, "ShowSubCategory"};
    Property<bool> ShowItem{this, "ShowItem"};
    Property<bool> ShowItemDetail{this, "ShowItemDetail"};
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedDesc{this, "SelectedDesc"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<QualityTypeCode> SelectedQuality{this, "SelectedQuality"};
    Property<int32_t> SelectedAmount{this, "SelectedAmount"};
    Property<typename Kind::Price> SelectedPrice{this, "SelectedPrice"};
    Property<std::string> SelectedPriceText{this, "SelectedPriceText"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    Property<typename Kind::Total> TotalPrice{this, "TotalPrice"};
    /// Such as "2,000" or "¥29.7"; "—" when there is none to show.
    Property<std::string> TotalPriceText{this, "TotalPriceText"};
    /// The characters that the amount field takes: all but "$", as `market::ValidateName` has it.
    Property<std::string> PlayerNameValidate{this, "PlayerNameValidate"};

    Command BuyCommand{this, "BuyCommand"};
    Command AddCommand{this, "AddCommand"};
    Command ReduceCommand{this, "ReduceCommand"};
    Action OnAmountValueChanged{this, "OnAmountValueChanged", [this](std::string text) { AmountEdited(text); }};

    void AddCategory(int16_t id, const std::string& name);
    void AddSubCategory(int16_t id, const std::string& name, const std::string& icon);
    void OnClickCategory(CategoryViewModel& row);
    void OnClickSubCategory(SubCategoryViewModel& row);
    void OnClickItem(ItemViewModel& row, bool open_dialog = true);
    void SetTotalAmount(int64_t amount);
    void OnAddAmount() { StepAmount(1); }
    void OnReduceAmount() { StepAmount(-1); }
    void OnClickBuy();
    static char32_t ValidateName(std::string_view text, int32_t position, char32_t added) {
        return market::ValidateName(text, position, added);
    }

protected:
    void OnStart() override;

    std::shared_ptr<CategoryViewModel> selected_category_;
    std::shared_ptr<SubCategoryViewModel> selected_sub_category_;
    std::shared_ptr<ItemViewModel> selected_item_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    void StepAmount(int delta);
    void AmountEdited(const std::string& text);
};

class 视图_商品列表;
class 视图_集市_商品列表;

/// The trade market's goods: categories from the server, and two of the client's own, one page of offers at a time,
/// prices in game money.
struct TradeGoods {
    struct ItemViewModel : Bindable {
        ObjectId Id;
        MetaRow<PropObject> Meta;
        ObjectId PropObjectId;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<int32_t> Amount{this, "Amount"};
        Property<int32_t> Price{this, "Price"};
        Property<std::string> DisplayPrice{this, "DisplayPrice"};
        Property<Color> DisplayPriceColor{this, "DisplayPriceColor"};
        Property<bool> Fav{this, "Fav"};
        Property<MarketSlotStatus> Status{this, "Status"};
        /// The state as the row shows it, such as "公示期".
        Property<std::string> StatusText{this, "StatusText"};
        Property<std::string> TimeStr{this, "TimeStr"};
        Property<bool> Selected{this, "Selected"};
        Property<std::string> Desc{this, "Desc"};
        Command ClickCommand{this, "ClickCommand"};

        /// The unit price and the text and colour that it is shown in.
        void SetPrice(int32_t price);
    };
    using Price = int32_t;
    /// In 64 bits: an amount on sale times its unit price passes the 32 bits of the wire.
    using Total = int64_t;
    /// The server settles a purchase's total in 32 bits, as the listing's rule has it.
    static constexpr int64_t kMostTotal = market::kTradeHighestTotal;
    /// The server's categories may share a name.
    static constexpr bool kUniqueNames = false;
    static std::string NameOf(const PropObject& meta) { return meta.DisplayName(); }
    static int64_t UnitsOf(const ItemViewModel& row) { return row.Price; }
    static std::string PriceTextOf(const ItemViewModel& row) { return row.DisplayPrice; }
    static Total TotalOf(int64_t total) { return total; }
    static std::string TotalText(int64_t total);
};

/// The bazaar's goods: categories from the item table, the offers of one at once, prices in fen shown as yuan.
struct BazaarGoods {
    struct ItemViewModel : Bindable {
        ItemViewModel(std::string sn, MetaRow<PropObject> meta, int32_t amount, int64_t cents);
        const std::string Sn;
        const MetaRow<PropObject> Meta;
        /// A unit's price in fen, as the server's was rounded.
        const int64_t Cents;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<int32_t> Amount{this, "Amount"};
        Property<float> Price{this, "Price"};
        /// Such as "¥9.9".
        Property<std::string> PriceText{this, "PriceText"};
        Property<std::string> AmountText{this, "AmountText"};
        Property<bool> Selected{this, "Selected"};
        Property<std::string> Desc{this, "Desc"};
        Command ClickCommand{this, "ClickCommand"};
    };
    /// One offer as the list has it until its row is seen.
    struct Offer {
        std::string sn;
        MetaRow<PropObject> meta;
        int32_t amount = 0;
        int64_t cents = 0;  ///< a unit's
    };
    using Price = float;
    using Total = float;
    static constexpr int64_t kMostTotal = market::kBazaarMostTotalCents;
    static constexpr bool kUniqueNames = true;
    static std::string NameOf(const PropObject& meta) { return meta.Name; }
    static int64_t UnitsOf(const ItemViewModel& row) { return row.Cents; }
    static std::string PriceTextOf(const ItemViewModel& row) { return row.PriceText; }
    static Total TotalOf(int64_t cents) { return market::YuanOf(cents); }
    static std::string TotalText(int64_t cents) { return market::PriceText(cents); }
};

/// The trade market's goods, a page at a time, with the chosen offer's favourite mark and its item's dialog.
class 视图_商品列表 final : public BaseViewModel<视图_商品列表, GoodsList<视图_商品列表, TradeGoods>> {
    friend GoodsList<视图_商品列表, TradeGoods>;

public:
    static constexpr int16_t k公示 = 10001;
    static constexpr int16_t k收藏 = 10002;

    /// One offer of the page, with its item.
    struct Offer {
        TradeGoodsRow goods;
        MetaRow<PropObject> meta;
    };

    /// Its rows are made as they are seen, and a new page is shown in the rows of the last.
    EntryList<Offer, ItemViewModel> ViewModelList{this, "ViewModelList",
                                                  [this](const Offer& offer) { return MakeRow(offer); },
                                                  [this](ItemViewModel& row, const Offer& offer) {
                                                      // The chosen offer keeps its row, whatever the page shows.
                                                      if (&row == selected_item_.get()) return false;
                                                      ShowOffer(row, offer);
                                                      return true;
                                                  }};
    Property<bool> ShowPageInfo{this, "ShowPageInfo"};
    Property<int32_t> CurrentPage{this, "CurrentPage"};
    Property<int32_t> TotalPage{this, "TotalPage"};
    /// "2/5" under the page.
    Property<std::string> PageText{this, "PageText"};
    Property<bool> Fav{this, "Fav"};

    Action 上一页{this, "上一页", [this] { TurnPage(-1); }};
    Action 下一页{this, "下一页", [this] { TurnPage(1); }};
    Action 点击选中物品{this, "点击选中物品", &视图_商品列表::OpenSelectedItem};
    Action 收藏商品{this, "收藏商品", [this] { SendFavourite(true); }};
    Action 取消收藏{this, "取消收藏", [this] { SendFavourite(false); }};
    Action 我的摊位{this, "我的摊位", [] { GraphNodeLoader::LoadNode(nodes::列出摊位); }};

private:
    void OnShowStart() override;
    void On交易_请求主分类(const push::交易_请求主分类& push);
    void On交易_请求二级分类(const push::交易_请求二级分类& push);
    void 交易_商品列表(const push::交易_商品列表& push);
    void On交易_商品列表_刷新单个商品(const push::交易_商品列表_刷新单个商品& push);
    std::shared_ptr<ItemViewModel> MakeRow(const Offer& offer);
    static void ShowOffer(ItemViewModel& row, const Offer& offer);
    void TurnPage(int step);
    void OpenSelectedItem();
    void SendFavourite(bool add);

    // What the shared goods list asks of the trade market.
    void OnCategoriesStart() {}
    bool FillSubCategories(CategoryViewModel& row);
    void AskGoods(const CategoryViewModel& category, const SubCategoryViewModel* sub);
    void Chosen(ItemViewModel& row, bool open_dialog);
    void Order(const ItemViewModel& row, int32_t amount);
    template <class Each>
    void ForEachRow(Each each) {
        ViewModelList.ForEachMade([&](size_t, ItemViewModel& row) { each(row); });
    }

    bool mainCategoryReady = false;

    PushHandler main_{this, &视图_商品列表::On交易_请求主分类};
    PushHandler sub_{this, &视图_商品列表::On交易_请求二级分类};
    PushHandler page_{this, &视图_商品列表::交易_商品列表};
    PushHandler refresh_{this, &视图_商品列表::On交易_商品列表_刷新单个商品};
};

/// The bazaar's goods: an order's answer is a payment order, which the recharge centre hands to the payment app.
class 视图_集市_商品列表 final : public BaseViewModel<视图_集市_商品列表, GoodsList<视图_集市_商品列表, BazaarGoods>> {
    friend GoodsList<视图_集市_商品列表, BazaarGoods>;

public:
    using Offer = BazaarGoods::Offer;

    /// Its rows are made as they are seen: the server decides how many offers a category has.
    EntryList<Offer, ItemViewModel> ViewModelList{this, "ViewModelList",
                                                  [this](const Offer& offer) { return MakeRow(offer); }};
    /// The category or sub-category whose goods are shown, for the list's heading.
    Property<std::string> Heading{this, "Heading"};
    Action 打开摊位{this, "打开摊位", [] { GraphNodeLoader::LoadNode(nodes::集市_列出摊位); }};
    Action 打开交易记录{this, "打开交易记录", [] { GraphNodeLoader::LoadNode(nodes::集市_交易记录); }};

    /// Loads the chosen category of the live goods list again, as after a payment.
    static void ClickCategory();

private:
    void On集市_商品列表(const push::集市_商品列表& push);
    std::shared_ptr<ItemViewModel> MakeRow(const Offer& offer);

    // What the shared goods list asks of the bazaar.
    void OnCategoriesStart();
    bool FillSubCategories(CategoryViewModel& row);
    void AskGoods(const CategoryViewModel& category, const SubCategoryViewModel* sub);
    void Chosen(ItemViewModel&, bool) {}
    void Order(const ItemViewModel& row, int32_t amount);
    template <class Each>
    void ForEachRow(Each each) {
        ViewModelList.ForEachMade([&](size_t, ItemViewModel& row) { each(row); });
    }

    PushHandler list_{this, &视图_集市_商品列表::On集市_商品列表};
};

}  // namespace vesk
