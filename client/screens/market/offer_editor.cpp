#include "client/screens/market/offer_editor.h"

#include "client/items/instance_dialog.h"
#include "client/net/game_utils.h"
#include "client/screens/market/bounded.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/rows/treasures.h"

namespace vesk {
namespace {

constexpr const char* kTooDear = "物品单价和总价不能超过20亿";

}  // namespace

void TradeOfferEditor::OnStart() {
    if (traits_.relist) ViewModelList.Clear();
    SellCommand = [this] { OnClickSell(); };
    AddAmountCommand = [this] { StepAmount(1); };
    ReduceAmountCommand = [this] { StepAmount(-1); };
    AddPriceCommand = [this] { StepPrice(1); };
    ReducePriceCommand = [this] { StepPrice(-1); };
    if (traits_.relist) ReceiveCommand = [this] { OnClickReceive(); };
}

void TradeOfferEditor::Open(const ObjectId& id) {
    SelectedId = id;
    // When the node is open already nothing opens again (nor asks for the list): the id waits for the next list.
    const UiGraph* graph = Graphs::Find(traits_.node.graph);
    if (graph && graph->IsAt(traits_.node.name)) return;
    GraphNodeLoader::LoadNode(traits_.node);
}

void 视图_交易_上架物品::交易_列出未上架物品(const push::交易_列出未上架物品& push) {
    LogDebug("交易_列出未上架物品 {0}", push.Items.size());
    std::vector<Entry> entries;
    for (const TradeOwnItemRow& item : market::Bounded(push.Items, kMostRows, "交易_列出未上架物品"))
        entries.push_back({item.Id, item.PropTypeId, item.Amount, {}});
    Fill(entries);
}

void 视图_交易_重新上架::交易_列出已上架物品(const push::交易_列出已上架物品& push) {
    LogDebug("交易_列出已上架物品 {0}", push.Items.size());
    std::vector<Entry> entries;
    for (const TradeOnSaleRow& item : market::Bounded(push.Items, kMostRows, "交易_列出已上架物品"))
        entries.push_back({item.Id, item.PropTypeId, item.Amount, item.PropId});
    Fill(entries);
}

void TradeOfferEditor::Fill(const std::vector<Entry>& entries) {
    ViewModelList.Rebuild([&] {
        for (const Entry& entry : entries) AddItem(entry);
    });
    auto chosen = ViewModelList.Find([&](const ItemViewModel& row) { return row.Id == SelectedId; });
    if (!chosen && !ViewModelList.empty()) chosen = ViewModelList[0];
    if (chosen) return OnClickItem(*chosen);
    // What was chosen is gone (taken back, or sold): its panel no longer offers to act on it.
    selected_ = nullptr;
    HasSelection = false;
}

void TradeOfferEditor::AddItem(const Entry& entry) {
    const auto meta = MetaTable<PropObject>::ById(entry.type);
    if (!meta) return;
    const auto row = ViewModelList.Emplace();
    row->Id = entry.id;
    row->PropId = entry.prop_id;
    row->Meta = meta;
    row->Amount = entry.amount;
    row->Name = meta->Name;
    row->Sprite = meta->Icon;
    row->Quality = meta->Quality;
    row->Price = 100;
    row->ShowAmount = meta->Stack > 1;
    if (meta->FunctionTypeName == "神兵") {
        const auto tier = MetaTable<SBObject>::First([&](const SBObject& sb) { return sb.PropTypeId == meta->Id; });
        row->Label = tier ? tier->DisplayName() : "";
        row->ShowSBLabel = true;
    } else if (meta->FunctionTypeName == "仙器") {
        const auto tier = MetaTable<XQObject>::First([&](const XQObject& xq) { return xq.PropTypeId == meta->Id; });
        row->Label = tier ? tier->DisplayName() : "";
        row->ShowXQLabel = true;
    }
    row->ClickCommand = [this, &row = *row] { OnClickItem(row); };
}

void TradeOfferEditor::OnClickItem(ItemViewModel& row) {
    for (const auto& other : ViewModelList) other->Selected = false;
    row.Selected = true;
    selected_ = Share(row);
    HasSelection = true;
    SelectedAmount = row.Amount;
    SelectedDesc = row.Meta->Desc;
    SelectedName = row.Meta->Name;
    SelectedPrice = row.Price;
    SelectedSprite = row.Meta->Icon;
    SelectedQuality = row.Meta->Quality;
    ShowSBLabel = row.ShowSBLabel;
    ShowXQLabel = row.ShowXQLabel;
    Label = row.Label;
    SetTotalAmount(traits_.relist ? row.Amount : 1);
    NetworkFactory::Send(request::交易_获取价格区间{.PropTypeId = row.Meta->Id});
}

void TradeOfferEditor::On交易_获取价格区间(const push::交易_获取价格区间& push) {
    最低售卖价格 = push.Lowest;
    最高售卖价格 = push.Highest;
    PriceRange =
        Format("单价 {0} ~ {1}", GameUtils::FormatMoney(push.Lowest).text, GameUtils::FormatMoney(push.Highest).text);
    SetSinglePrice(push.Suggested);
}

void TradeOfferEditor::SetSinglePrice(int64_t price) {
    SinglePrice = ToText(market::ClampPrice(price, 最低售卖价格, 最高售卖价格));
    UpdateTotalPrice();
}

void TradeOfferEditor::SetTotalAmount(int64_t amount) {
    if (!selected_) return;
    // A relisting covers the whole offer: the server shares the total out over all that is on sale.
    const int32_t clamped =
        traits_.relist ? std::max(*selected_->Amount, 0) : market::ClampAmount(amount, selected_->Amount, 最多售卖数量);
    TotalAmount = ToText(clamped);
    if (!traits_.relist) LogDebug("this.TotalAmount is {0},{1},{2}", clamped, selected_->Amount, TotalAmount);
    UpdateTotalPrice();
}

void TradeOfferEditor::UpdateTotalPrice() {
    const auto amount = market::WholeNumber(*TotalAmount, 0);
    const auto price = market::WholeNumber(*SinglePrice, 0);
    if (!amount || !price) return;
    if (traits_.relist) LogDebug("amount={0},price={1}", *amount, *price);
    TotalPrice = *amount * *price;
    DisplayTotalPrice = GameUtils::FormatMoney(TotalPrice).text;
}

void TradeOfferEditor::StepAmount(int delta) {
    if (const auto amount = market::Stepped(TotalAmount, delta)) SetTotalAmount(*amount);
}

void TradeOfferEditor::StepPrice(int delta) {
    if (const auto price = market::Stepped(SinglePrice, delta)) SetSinglePrice(*price);
}

void TradeOfferEditor::AmountEdited(std::string text) {
    LogDebug("value changed to {0}", text);
    if (const auto amount = market::WholeNumber(text)) SetTotalAmount(*amount);
}

void TradeOfferEditor::PriceEdited(std::string text) {
    LogDebug("price changed to {0}", text);
    if (const auto price = market::WholeNumber(text)) SetSinglePrice(*price);
}

void TradeOfferEditor::OpenItem() {
    if (!selected_) return;
    if (!traits_.relist) return 视图_道具实例详情::Show(selected_->Id, selected_->Meta, {}, false);
    LogDebug("-------- _selectedItem.Id = {0}", selected_->Id.ToString());
    视图_道具实例详情::Show(selected_->PropId, selected_->Meta, {}, false);
}

void TradeOfferEditor::OnClickSell() {
    // Nothing goes out until a price and an amount are set.
    if (!selected_ || SinglePrice->empty() || TotalAmount->empty()) return;
    const auto price = market::WholeNumber(*SinglePrice, 0);
    const auto amount = market::WholeNumber(*TotalAmount, 0);
    if (!price || !amount) return;
    if (!traits_.relist) LogDebug("出售 {0}", selected_->Name);
    const auto total = market::OrderTotal(*amount, *price, std::numeric_limits<int64_t>::max());
    if (!total) return 视图_冒泡消息::ShowMessage(market::kNoSuchOrder);
    // The total travels in 32 bits on the relisting: one that would wrap is refused as the listing refuses it.
    if (*price > market::kTradeHighestTotal || *total > market::kTradeHighestTotal) {
        return 视图_冒泡消息::ShowMessage(kTooDear);
    }
    if (traits_.relist) {
        LogDebug("resell price is {0}", *total);
        return NetworkFactory::Send(
            request::交易_重新上架{.Id = selected_->Id, .TotalPrice = static_cast<int32_t>(*total)});
    }
    NetworkFactory::Send(request::交易_物品上架{
        .Id = selected_->Id, .Amount = static_cast<int32_t>(*amount), .Price = static_cast<int32_t>(*price)});
}

void TradeOfferEditor::OnClickReceive() {
    if (!selected_) return;
    LogDebug("取回 {0}", selected_->Name);
    NetworkFactory::Send(request::交易_物品下架{.Id = selected_->Id});
}

}  // namespace vesk
