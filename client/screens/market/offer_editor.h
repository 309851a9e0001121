#pragma once

#include "client/screens/market/amounts.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

/// What tells the two trade offer editors apart.
struct TradeOfferTraits {
    NodeId node;
    /// The relisting works on offers already on sale: it sends their total price, and can take them back.
    bool relist = false;
};

/// A trade offer's editor: the rows to choose from, the amount and the unit price within the server's range, and the
/// total. The listing puts an item of the bag on sale; the relisting sets a new price on an offer or takes it back.
/// Both exist from the world's loading, since the server opens them by a push that the stall's tap asks for.
class TradeOfferEditor : public ScreenBase {
public:
    struct ItemViewModel : Bindable {
        /// The item of the bag, or the offer when relisting.
        ObjectId Id;
        MetaRow<PropObject> Meta;
        /// The item on sale, when relisting.
        ObjectId PropId;
        Property<int32_t> Amount{this, "Amount"};
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<int32_t> Price{this, "Price"};
        Property<bool> ShowAmount{this, "ShowAmount"};
        Property<std::string> Label{this, "Label"};
        Property<bool> ShowSBLabel{this, "ShowSBLabel"};
        Property<bool> ShowXQLabel{this, "ShowXQLabel"};
        Property<bool> Selected{this, "Selected"};
        Property<std::string> Desc{this, "Desc"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// The row that the next list selects, as the opening push named it.
    ObjectId SelectedId;
    int32_t 最多售卖数量 = market::kTradeMostPerListing;
    int32_t 最低售卖价格 = 4;
    int32_t 最高售卖价格 = 200000;

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<std::string> SelectedName{this, "SelectedName"};
    Property<std::string> SelectedDesc{this, "SelectedDesc"};
    Property<std::string> SelectedSprite{this, "SelectedSprite"};
    Property<QualityTypeCode> SelectedQuality{this, "SelectedQuality"};
    Property<int32_t> SelectedAmount{this, "SelectedAmount"};
    Property<int32_t> SelectedPrice{this, "SelectedPrice"};
    Property<bool> ShowSBLabel{this, "ShowSBLabel"};
    Property<bool> ShowXQLabel{this, "ShowXQLabel"};
    Property<std::string> Label{this, "Label"};
    Property<std::string> TotalAmount{this, "TotalAmount"};
    Property<std::string> SinglePrice{this, "SinglePrice"};
    /// In 64 bits, like every total that is shown.
    Property<int64_t> TotalPrice{this, "TotalPrice"};
    Property<std::string> DisplayTotalPrice{this, "DisplayTotalPrice"};
    /// "最低 4 · 最高 200,000"
    Property<std::string> PriceRange{this, "PriceRange"};
    Property<bool> IsRelist{this, "IsRelist"};
    Property<std::string> Title{this, "Title"};
    Property<std::string> SellText{this, "SellText"};
    Property<bool> HasSelection{this, "HasSelection"};

    Command SellCommand{this, "SellCommand"};
    Command AddAmountCommand{this, "AddAmountCommand"};
    Command ReduceAmountCommand{this, "ReduceAmountCommand"};
    Command AddPriceCommand{this, "AddPriceCommand"};
    Command ReducePriceCommand{this, "ReducePriceCommand"};
    /// Only when relisting.
    Command ReceiveCommand{this, "ReceiveCommand"};
    Action OnAmountValueChanged{this, "OnAmountValueChanged", &TradeOfferEditor::AmountEdited};
    Action OnPriceValueChanged{this, "OnPriceValueChanged", &TradeOfferEditor::PriceEdited};
    Action 点击物品{this, "点击物品", &TradeOfferEditor::OpenItem};

    void SetTotalAmount(int64_t amount);
    void SetSinglePrice(int64_t price);

    /// More rows than a bag or a stall holds are not shown.
    static constexpr size_t kMostRows = 500;

protected:
    explicit TradeOfferEditor(const TradeOfferTraits& traits) : traits_(traits) {
        IsRelist = traits.relist;
        Title = std::string(traits.node.name);
        SellText = traits.relist ? "重新上架" : "上架";
    }

    /// Opens the editor's node and keeps the id for the next list.
    void Open(const ObjectId& id);
    struct Entry {
        ObjectId id;
        int16_t type = 0;
        int32_t amount = 0;
        ObjectId prop_id;
    };
    void Fill(const std::vector<Entry>& entries);

private:
    void OnStart() override;
    void On交易_获取价格区间(const push::交易_获取价格区间& push);
    void AddItem(const Entry& entry);
    void OnClickItem(ItemViewModel& row);
    void UpdateTotalPrice();
    void StepAmount(int delta);
    void StepPrice(int delta);
    void AmountEdited(std::string text);
    void PriceEdited(std::string text);
    void OpenItem();
    void OnClickSell();
    void OnClickReceive();

    const TradeOfferTraits& traits_;
    std::shared_ptr<ItemViewModel> selected_;

    PushHandler range_{this, &TradeOfferEditor::On交易_获取价格区间};
};

/// Puts an item of the bag on sale.
class 视图_交易_上架物品 final : public BaseViewModel<视图_交易_上架物品, TradeOfferEditor> {
public:
    static constexpr TradeOfferTraits kTraits{.node = nodes::上架物品};
    视图_交易_上架物品() : BaseViewModel(kTraits) {}

    static void Show(const ObjectId& id) {
        if (Instance) Instance->Open(id);
    }

private:
    void OnShowStart() override { NetworkFactory::Send(request::交易_列出未上架物品{}); }
    void 交易_列出未上架物品(const push::交易_列出未上架物品& push);

    PushHandler list_{this, &视图_交易_上架物品::交易_列出未上架物品};
    void On界面_打开摆摊(const push::界面_打开摆摊& push) { Show(push.Id); }
    void 交易_物品上架(const push::交易_物品上架& push) { Show(push.Id); }

    PushHandler open_{this, &视图_交易_上架物品::On界面_打开摆摊};
    PushHandler listed_{this, &视图_交易_上架物品::交易_物品上架};
};

/// Sets a new price on an offer of the stall, or takes it back.
class 视图_交易_重新上架 final : public BaseViewModel<视图_交易_重新上架, TradeOfferEditor> {
public:
    static constexpr TradeOfferTraits kTraits{.node = nodes::重新上架, .relist = true};
    视图_交易_重新上架() : BaseViewModel(kTraits) {}

    static void Show(const ObjectId& id) {
        if (Instance) Instance->Open(id);
    }

private:
    void OnShowStart() override { NetworkFactory::Send(request::交易_列出已上架物品{}); }
    void 交易_列出已上架物品(const push::交易_列出已上架物品& push);

    PushHandler list_{this, &视图_交易_重新上架::交易_列出已上架物品};
    void On交易_重新上架(const push::交易_重新上架& push) { Show(push.Id); }

    PushHandler open_{this, &视图_交易_重新上架::On交易_重新上架};
};

}  // namespace vesk
