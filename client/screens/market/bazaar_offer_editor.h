#pragma once

#include <limits>

#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/bazaar.h"

namespace vesk {

/// A row of an offer editor: an item that the player holds, or one of the player's offers.
struct BazaarOfferRow : Bindable {
    ObjectId Id;         ///< the item, on the listing
    std::string GoodSn;  ///< the offer, on the relist
    MetaRow<PropObject> Meta;
    /// A unit's price in fen.
    int64_t Cents = 0;
    Property<std::string> Name{this, "Name"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    Property<int32_t> Amount{this, "Amount"};
    Property<float> Price{this, "Price"};
    /// What its cell says under the icon: "×5" for an item, "¥9.9 ×2" for an offer.
    Property<std::string> Caption{this, "Caption"};
    Property<bool> Selected{this, "Selected"};
    Property<std::string> Desc{this, "Desc"};
    Command ClickCommand{this, "ClickCommand"};
};

/// A unit price to hold: one below a fen is one yuan.
inline int64_t AtLeastOneFen(int64_t cents) {
    return cents < 1 ? 100 : cents;
}

/// What an editor's push gives of a row.
struct BazaarEditorEntry {
    ObjectId id;
    std::string sn;
    int16_t prop_id = 0;
    int32_t amount = 0;
    int64_t cents = 0;
};

/// The seller's editors of the bazaar: a list of rows, the chosen one's amount and unit price in yuan, each with a
/// field and a plus and a minus button, and the total. Prices are held to whole fen: a price below one is one yuan, and
/// a typed price loses only what lies below a fen. `Kind` says where the rows come from and what a sale sends.
template <class Self, class Kind>
class BazaarOfferEditor : public BaseViewModel<Self> {
public:
    ObservableList<BazaarOfferRow> ViewModelList{this, "ViewModelList"};
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedDesc{this, "SelectedDesc"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<QualityTypeCode> SelectedQuality{this, "SelectedQuality"};
    Property<int32_t> SelectedAmount{this, "SelectedAmount"};
    Property<float> SelectedPrice{this, "SelectedPrice"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    /// In yuan, as the field shows it: "12.34", "1", "0.5".
    Property<std::string> SinglePrice{this, "SinglePrice"};
    Property<float> TotalPrice{this, "TotalPrice"};
    /// The total, counted in fen: such as "¥29.7"; "—" when there is none to show.
    Property<std::string> TotalPriceText{this, "TotalPriceText"};
    Property<bool> HasSelection{this, "HasSelection"};
    /// The relist covers the whole offer: its amount is shown, not edited.
    Property<bool> AmountFixed{this, "AmountFixed", Kind::kWholeOffer};
    Command SellCommand{this, "SellCommand"};
    Command AddAmountCommand{this, "AddAmountCommand"};
    Command ReduceAmountCommand{this, "ReduceAmountCommand"};
    Command AddPriceCommand{this, "AddPriceCommand"};
    Command ReducePriceCommand{this, "ReducePriceCommand"};
    Action AmountValueChanged{this, "AmountValueChanged", [this](std::string text) { OnAmountValueChanged(text); }};
    Action PriceValueChanged{this, "PriceValueChanged", [this](std::string text) { OnPriceValueChanged(text); }};
    /// The relist's take-back; absent on the listing.
    Command ReceiveCommand{this, "ReceiveCommand"};
    // What the one layout of both shows of each.
    Property<std::string> Title{this, "Title", Kind::kTitle};
    Property<std::string> SellText{this, "SellText", Kind::kSellText};
    Property<std::string> HeldLabel{this, "HeldLabel", Kind::kHeldLabel};
    Property<std::string> EmptyText{this, "EmptyText", Kind::kEmptyText};
    Property<bool> CanTakeBack{this, "CanTakeBack", Kind::kWholeOffer};

    void OnClickItem(BazaarOfferRow& row);
    void SetTotalAmount(int64_t n);
    /// In fen; one below a fen is one yuan.
    void SetSinglePrice(int64_t cents);
    void UpdateTotalPrice();
    void OnAddAmount();
    void OnReduceAmount();
    void OnAddPrice();
    void OnReducePrice();
    /// Text that is no number is ignored; an empty one is 1.
    void OnAmountValueChanged(const std::string& text);
    void OnPriceValueChanged(const std::string& text);
    void OnClickSell() { Kind::Sell(static_cast<Self&>(*this)); }

    /// The chosen row, if any.
    const std::shared_ptr<BazaarOfferRow>& Chosen() const { return selected_; }
    /// The amount in the field.
    std::optional<int32_t> AmountInField() const;

    /// More rows than a bag or a stall holds are not shown.
    static constexpr size_t kMostRows = 500;

    /// Opens the editor. The relist then chooses that offer when its list comes.
    static void Show(std::string good_sn);

protected:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(typename Kind::ListRequest{}); }
    void OnList(const typename Kind::ListPush& push);

    /// The serial to choose after a push; empty for the first row.
    std::string preselect_;

private:
    std::shared_ptr<BazaarOfferRow> selected_;

    PushHandler list_{this, [this](const typename Kind::ListPush& push) { OnList(push); }};
};

class 视图_集市_上架物品;
class 视图_集市_重新上架;

/// Puts an item on sale: at first one of it, at one yuan.
struct BazaarListing {
    using ListRequest = request::集市_获取未上架物品;
    using ListPush = push::集市_获取未上架物品;
    static constexpr bool kWholeOffer = false;
    static constexpr const char* kTitle = "上架物品";
    static constexpr const char* kSellText = "上架";
    static constexpr const char* kHeldLabel = "持有";
    static constexpr const char* kEmptyText = "没有可以上架的物品";
    static std::vector<BazaarEditorEntry> Entries(const ListPush& push);
    /// Sends the unit price; text that is no number says so instead.
    static void Sell(视图_集市_上架物品& editor);
};

/// Offers an offer again at a new price, or takes it back. It works on the offer's whole amount, from its unit price.
struct BazaarRelist {
    using ListRequest = request::集市_列出摊位;
    using ListPush = push::集市_列出摊位;
    static constexpr bool kWholeOffer = true;
    static constexpr const char* kTitle = "重新上架";
    static constexpr const char* kSellText = "重新上架";
    static constexpr const char* kHeldLabel = "在售";
    static constexpr const char* kEmptyText = "摊位上没有商品";
    static std::vector<BazaarEditorEntry> Entries(const ListPush& push);
    /// Sends what the whole offer costs at the unit price: the server shares it out over the amount on sale.
    static void Sell(视图_集市_重新上架& editor);
};

/// Puts an item that the player holds on sale.
class 视图_集市_上架物品 final : public BazaarOfferEditor<视图_集市_上架物品, BazaarListing> {};

/// Works on an offer of the player's stall: sells it again at a new price, or takes it back.
class 视图_集市_重新上架 final : public BazaarOfferEditor<视图_集市_重新上架, BazaarRelist> {
public:
    视图_集市_重新上架() {
        ReceiveCommand = [this] { OnClickReceive(); };
    }

    const std::string& SelectedGoodSn() const { return preselect_; }
    void SetSelectedGoodSn(std::string sn) { preselect_ = std::move(sn); }
    void OnClickReceive();
};

}  // namespace vesk
