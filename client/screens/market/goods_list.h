#pragma once

#include "client/screens/market/amounts.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// The trade market's goods: categories from the server (and two of the client's own), one page of offers at a time,
/// and the chosen offer with its amount to buy, its favourite mark and its item's dialog.
class 视图_商品列表 final : public BaseViewModel<视图_商品列表> {
public:
    static constexpr int16_t k公示 = 10001;
    static constexpr int16_t k收藏 = 10002;
    /// More offers than a page holds are not shown.
    static constexpr size_t kMostOffers = 200;

    struct CategoryViewModel : Bindable {
        int16_t Id = 0;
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

    ObservableList<CategoryViewModel> CategoryList{this, "CategoryList"};
    ObservableList<SubCategoryViewModel> SubCategoryList{this, "SubCategoryList"};
    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<bool> ShowPageInfo{this, "ShowPageInfo"};
    Property<bool> ShowSubCategory{this, "ShowSubCategory"};
    Property<bool> ShowItem{this, "ShowItem"};
    Property<bool> ShowItemDetail{this, "ShowItemDetail"};
    Property<int32_t> CurrentPage{this, "CurrentPage"};
    Property<int32_t> TotalPage{this, "TotalPage"};
    /// "2/5" under the page.
    Property<std::string> PageText{this, "PageText"};
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedDesc{this, "SelectedDesc"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<QualityTypeCode> SelectedQuality{this, "SelectedQuality"};
    Property<int32_t> SelectedAmount{this, "SelectedAmount"};
    Property<int32_t> SelectedPrice{this, "SelectedPrice"};
    Property<std::string> SelectedPriceText{this, "SelectedPriceText"};
    Property<bool> Fav{this, "Fav"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    /// In 64 bits: an amount on sale times its unit price passes the 32 bits of the wire.
    Property<int64_t> TotalPrice{this, "TotalPrice"};
    Property<std::string> DisplayTotalPrice{this, "DisplayTotalPrice"};
    /// The characters that the amount field takes: all but "$".
    Property<std::string> PlayerNameValidate{this, "PlayerNameValidate"};

    Command BuyCommand{this, "BuyCommand"};
    Command AddCommand{this, "AddCommand"};
    Command ReduceCommand{this, "ReduceCommand"};
    Action 上一页{this, "上一页", [this] { TurnPage(-1); }};
    Action 下一页{this, "下一页", [this] { TurnPage(1); }};
    Action 点击选中物品{this, "点击选中物品", &视图_商品列表::OpenSelectedItem};
    Action 收藏商品{this, "收藏商品", [this] { SendFavourite(true); }};
    Action 取消收藏{this, "取消收藏", [this] { SendFavourite(false); }};
    Action OnAmountValueChanged{this, "OnAmountValueChanged", &视图_商品列表::AmountEdited};
    Action 我的摊位{this, "我的摊位", &视图_商品列表::OpenStall};

    void SetTotalAmount(int64_t amount);
    static char32_t ValidateName(std::string_view text, int32_t position, char32_t added) {
        return market::ValidateName(text, position, added);
    }

private:
    void OnStart() override;
    void OnShowStart() override;

    void On交易_请求主分类(const push::交易_请求主分类& push);
    void On交易_请求二级分类(const push::交易_请求二级分类& push);
    void 交易_商品列表(const push::交易_商品列表& push);
    void On交易_商品列表_刷新单个商品(const push::交易_商品列表_刷新单个商品& push);

    void AddCategory(const TradeCategoryContract& contract);
    void AddSubCategory(const TradeCategoryContract& contract);
    void OnClickCategory(CategoryViewModel& row);
    void OnClickSubCategory(SubCategoryViewModel& row);
    void AddItem(const TradeGoodsRow& goods);
    void OnClickItem(ItemViewModel& row, bool open_dialog);
    void TurnPage(int step);
    void OpenSelectedItem();
    void AmountEdited(std::string text);
    void StepAmount(int delta);
    void OnClickBuy();
    void SendFavourite(bool add);
    void OpenStall();

    bool mainCategoryReady = false;
    std::shared_ptr<CategoryViewModel> selected_category_;
    std::shared_ptr<SubCategoryViewModel> selected_sub_category_;
    std::shared_ptr<ItemViewModel> selected_item_;

    PushHandler main_{this, &视图_商品列表::On交易_请求主分类};
    PushHandler sub_{this, &视图_商品列表::On交易_请求二级分类};
    PushHandler page_{this, &视图_商品列表::交易_商品列表};
    PushHandler refresh_{this, &视图_商品列表::On交易_商品列表_刷新单个商品};
};

}  // namespace vesk
