#pragma once

#include "client/ui/framework/navigation.h"
#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/bazaar.h"

namespace vesk {

/// The bazaar's goods: the buyer picks a category, and a sub-category where it has them, and orders some of an offer
/// for real money. The order's answer is a payment order, which the recharge centre hands to the payment app.
class 视图_集市_商品列表 final : public BaseViewModel<视图_集市_商品列表> {
public:
    struct CategoryViewModel : Bindable {
        explicit CategoryViewModel(std::string name) { Category = std::move(name); }
        Property<std::string> Category{this, "Category"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    struct SubCategoryViewModel : Bindable {
        SubCategoryViewModel(std::string name, std::string icon) {
            Category = std::move(name);
            Sprite = std::move(icon);
        }
        Property<std::string> Category{this, "Category"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };
    /// One offer as the list has it until its row is seen.
    struct Offer {
        std::string sn;
        MetaRow<PropObject> meta;
        int32_t amount = 0;
        int64_t cents = 0;  ///< a unit's
    };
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

    ObservableList<CategoryViewModel> CategoryList{this, "CategoryList"};
    ObservableList<SubCategoryViewModel> SubCategoryList{this, "SubCategoryList"};
    /// Its rows are made as they are seen: the server decides how many offers a category has.
    EntryList<Offer, ItemViewModel> ViewModelList{this, "ViewModelList",
                                                  [this](const Offer& offer) { return MakeRow(offer); }};
    Property<bool> ShowSubCategory{this, "ShowSubCategory"};
    Property<bool> ShowItem{this, "ShowItem"};
    Property<bool> ShowItemDetail{this, "ShowItemDetail"};
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedDesc{this, "SelectedDesc"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<QualityTypeCode> SelectedQuality{this, "SelectedQuality"};
    Property<int32_t> SelectedAmount{this, "SelectedAmount"};
    Property<float> SelectedPrice{this, "SelectedPrice"};
    Property<std::string> SelectedPriceText{this, "SelectedPriceText"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    Property<float> TotalPrice{this, "TotalPrice"};
    /// The total, counted in fen: such as "¥29.7".
    Property<std::string> TotalPriceText{this, "TotalPriceText"};
    /// The category or sub-category whose goods are shown, for the list's heading.
    Property<std::string> Heading{this, "Heading"};
    Command BuyCommand{this, "BuyCommand"};
    Command AddCommand{this, "AddCommand"};
    Command ReduceCommand{this, "ReduceCommand"};
    Action AmountValueChanged{this, "AmountValueChanged", [this](std::string text) { OnAmountValueChanged(text); }};
    Action 打开摊位{this, "打开摊位", [] { GraphNodeLoader::LoadNode(nodes::集市_列出摊位); }};
    Action 打开交易记录{this, "打开交易记录", [] { GraphNodeLoader::LoadNode(nodes::集市_交易记录); }};
    /// What the name field takes: anything but "$", as `market::ValidateName` has it.
    Property<std::string> PlayerNameValidate{this, "PlayerNameValidate"};

    void AddCategory(const std::string& name);
    void AddSubCategory(const std::string& name, const std::string& icon);
    void OnClickCategory(CategoryViewModel& row);
    void OnClickSubCategory(SubCategoryViewModel& row);
    void AddItem(std::vector<Offer>& offers, const BazaarGoodsRow& goods);
    void OnClickItem(ItemViewModel& row);
    void SetTotalAmount(int64_t n);
    void OnAddAmount();
    void OnReduceAmount();
    /// Text that is no whole number is ignored.
    void OnAmountValueChanged(const std::string& text);
    void OnClickBuy();

    /// Loads the chosen category of the live goods list again, as after a payment.
    static void ClickCategory();

    /// More offers than a category lists are not shown.
    static constexpr size_t kMostOffers = 2000;

private:
    void OnStart() override;
    void On集市_商品列表(const push::集市_商品列表& push);
    std::shared_ptr<ItemViewModel> MakeRow(const Offer& offer);
    void StepAmount(int step);

    PushHandler list_{this, &视图_集市_商品列表::On集市_商品列表};
    std::shared_ptr<CategoryViewModel> category_;
    std::shared_ptr<SubCategoryViewModel> sub_category_;
    std::shared_ptr<ItemViewModel> selected_;
};

}  // namespace vesk
