/*
 * Fills a seller's stall from the server's list and acts on taps. OnList turns the wire rows into
 * places, and the entry list shows each through Setup or Reset, which leave the fields that differ
 * to the market's Fill or Clear. A tap on the trade market loads the editor's views and then asks
 * the server; on the bazaar it opens the editor directly.
 */
#include "client/screens/market/stall.h"

#include "client/net/game_utils.h"
#include "client/screens/market/amounts.h"
#include "client/screens/market/offer_editor.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/framework/view_loader.h"

namespace vesk {

template <class Market>
void MarketStall<Market>::OnStart() {
    // Only a fixed stall has places before the first list: the bazaar starts with ten and "0/10".
    if constexpr (Market::kPlaces > 0) {
        ViewModelList.Assign(std::vector<Place>(Market::kPlaces, Place{.never_filled = true}));
        CountText = Format("0/{0}", Market::kPlaces);
    }
}

template <class Market>
std::shared_ptr<typename MarketStall<Market>::ItemViewModel> MarketStall<Market>::MakeSlot(const Place& place) {
    auto slot = std::make_shared<ItemViewModel>();
    // The command holds a plain reference to the slot that owns it, as a captured shared pointer
    // would keep the slot alive for good.
    slot->ClickCommand = [this, &slot = *slot] { ClickSlot(slot); };
    Show(*slot, place);
    return slot;
}

template <class Market>
void MarketStall<Market>::Show(ItemViewModel& slot, const Place& place) {
    if (place.meta) return slot.Setup(place.meta, place.offer);
    // Reset comes first because it writes kFree into Status, which kNeverFilled then replaces.
    slot.Reset();
    if (place.never_filled) slot.Status = Market::kNeverFilled;
}

template <class Market>
void MarketStall<Market>::OnList(const typename Market::ListPush& push) {
    const auto& rows = Market::Rows(push);
    LogDebug("{0} {1}", Market::kList, rows.size());
    // A stall of no fixed size has one place for each row; a fixed one fills its places from the first.
    std::vector<Place> places(Market::kPlaces > 0 ? Market::kPlaces : rows.size());
    size_t taken = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A skipped row leaves a free place on the trade market, while on the bazaar the next one
        // moves up. With the second of three rows skipped, the trade market fills places 0 and 2,
        // the bazaar 0 and 1.
        const size_t place = Market::kPlaces > 0 ? taken : i;
        if (place >= places.size()) {
            // The server's stall holds more than its places: what it says, not a fault here.
            LogWarning("摊位已满");
            break;
        }
        const auto meta = MetaTable<PropObject>::ById(Market::ItemOf(rows[i]));
        if (!meta || !Market::PriceOf(rows[i])) continue;
        places[place] = {meta, rows[i]};
        ++taken;
    }
    ViewModelList.Assign(std::move(places));
    if constexpr (Market::kPlaces > 0) CountText = Format("{0}/{1}", taken, Market::kPlaces);
}

template <class Market>
void MarketStall<Market>::ItemViewModel::Setup(const MetaRow<PropObject>& meta, const typename Market::Row& offer) {
    Meta = meta;
    Name = Market::NameOf(*meta);
    Desc = meta->Desc;
    Status = offer.Status;
    StatusText = IsEnumMember(offer.Status) ? std::string(EnumName(offer.Status)) : "";
    Amount = offer.Amount;
    Price = *Market::PriceOf(offer);
    PriceText = Market::PriceText(*Price);
    PriceLine = Format("{0} ×{1}", *PriceText, offer.Amount);
    Sprite = meta->Icon;
    Quality = meta->Quality;
    HasItem = true;
    Title = *Name;
    // Fill must set TimeText and Lit, or a refilled slot would keep those of its former offer.
    Market::Fill(*this, offer);
}

template <class Market>
void MarketStall<Market>::ItemViewModel::Reset() {
    Meta = {};
    Name = "";
    Desc = "";
    Sprite = "";
    Quality = QualityTypeCode{};
    Status = Market::kFree;
    StatusText = "空位";
    Amount = 0;
    Price = 0;
    PriceText = "";
    HasItem = false;
    Title = Market::kFreeTitle;
    PriceLine = "";
    TimeText = "";
    Lit = false;
    Market::Clear(*this);
}

std::string TradeStall::PriceText(Price price) {
    return GameUtils::FormatMoney(price).text;
}

template <class Slot>
void TradeStall::Fill(Slot& slot, const Row& row) {
    slot.Id = row.Id;
    slot.Hours = row.Minutes;
    slot.HasPayment = row.HasPayment;
    slot.TimeStr = market::MinutesText(row.Minutes);
    slot.TimeText = *slot.TimeStr;
    slot.Lit = row.HasPayment;
}

template <class Slot>
void TradeStall::Clear(Slot& slot) {
    slot.Id = ObjectId();
    slot.Hours = 0;
    slot.HasPayment = false;
    slot.TimeStr = "-";
}

void TradeStall::Click(MarketStall<TradeStall>& stall, const SlotFields& slot) {
    // The cast is unchecked and holds only while the stall is built as a 视图_列出摊位.
    static_cast<视图_列出摊位&>(stall).OpenSlot(slot.Id);
}

void TradeStall::StartSell(MarketStall<TradeStall>& stall) {
    static_cast<视图_列出摊位&>(stall).OpenListing();
}

std::optional<BazaarStall::Price> BazaarStall::PriceOf(const Row& row) {
    const auto cents = market::CentsOf(row.Price);
    if (!cents) return std::nullopt;
    return market::YuanOf(*cents);
}

std::string BazaarStall::PriceText(Price price) {
    return market::PriceText(market::CentsOf(price).value_or(0));
}

template <class Slot>
void BazaarStall::Fill(Slot& slot, const Row& row) {
    slot.GoodSn = row.GoodSn;
    slot.Hours = row.Hours;
    slot.HoursText = Format("{0}小时", row.Hours);
    slot.OnSale = row.Status == BazaarStatusTypeCode::已上架;
    slot.AmountText = Format("×{0}", row.Amount);
    slot.TimeText = *slot.HoursText;
    slot.Payment = 0;
    slot.Lit = *slot.OnSale;
}

template <class Slot>
void BazaarStall::Clear(Slot& slot) {
    slot.GoodSn.clear();
    slot.Hours = 0;
    slot.Payment = 0;
    slot.HoursText = "";
    slot.OnSale = false;
    slot.AmountText = "";
}

template <class Slot>
void BazaarStall::Click(MarketStall<BazaarStall>&, const Slot& slot) {
    LogDebug("ClickSlot {0}", slot.Status);
    if (slot.HasItem) {
        LogDebug("--- clicked sn {0}", slot.GoodSn);
        视图_集市_重新上架::Show(slot.GoodSn);
    } else {
        视图_集市_上架物品::Show("");
    }
}

Routine 视图_列出摊位::StartSellAsync() {
    // The load is awaited before the request, so that the editor is there to hear the push that
    // answers it.
    co_await UiDependencyLoader::LoadDependencyByNodeName(std::string(nodes::上架物品.graph),
                                                          std::string(nodes::上架物品.name));
    NetworkFactory::Send(request::交易_点击货架{.Id = ObjectId()});
}

// The id is taken by value, since the routine can suspend at the load while its slot is refilled
// with another offer.
Routine 视图_列出摊位::ClickSlotAsync(ObjectId id) {
    co_await UiDependencyLoader::LoadDependencyByNodeName(std::string(nodes::重新上架.graph),
                                                          std::string(nodes::重新上架.name));
    NetworkFactory::Send(request::交易_点击货架{.Id = id});
}

// The templates' bodies are in this source, so a further market needs its own line here to link.
template class MarketStall<TradeStall>;
template class MarketStall<BazaarStall>;

}  // namespace vesk
