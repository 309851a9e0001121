#pragma once

#include "client/ui/controls/operation_buttons.h"
#include "client/ui/screen.h"
#include "engine/binding/entry_list.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/bazaar.h"
#include "shared/protocol/messages/trade.h"

namespace vesk {

template <class Market>
class MarketStall;

/// The seller's own stall, on either market: its places, each with an offer of the player's or free, filled from the
/// server's list. A tap on a place goes to the relisting of its offer or to the listing. `Market` says how many places
/// there are, what an offer on the wire is and where a tap goes.
template <class Market>
class MarketStall : public ScreenBase {
public:
    struct ItemViewModel : Market::SlotFields {
        MetaRow<PropObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Desc{this, "Desc"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<QualityTypeCode> Quality{this, "Quality"};
        Property<typename Market::Status> Status{this, "Status"};
        /// The state's word, such as "出售中".
        Property<std::string> StatusText{this, "StatusText"};
        Property<int32_t> Amount{this, "Amount"};
        Property<typename Market::Price> Price{this, "Price"};
        /// Such as "250" or "¥9.9"; empty on a free place.
        Property<std::string> PriceText{this, "PriceText"};
        Property<bool> HasItem{this, "HasItem"};
        // What the one layout of both stalls shows of a place.
        /// The item's name, or what a free place is called.
        Property<std::string> Title{this, "Title"};
        /// The price and the amount, such as "250 ×3".
        Property<std::string> PriceLine{this, "PriceLine"};
        Property<std::string> TimeText{this, "TimeText"};
        /// Its state is drawn bright: paid for, or on sale.
        Property<bool> Lit{this, "Lit"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};

        /// Each gives every field its value: the offer's, or a free place's.
        void Setup(const MetaRow<PropObject>& meta, const typename Market::Row& offer);
        void Reset();
    };
    /// What a place shows: an offer of a known item, or, without one, nothing.
    struct Place {
        MetaRow<PropObject> meta;
        typename Market::Row offer;
        /// A fixed stall's place before the server has said anything of it.
        bool never_filled = false;
    };

    /// The places are made as they are seen, and those made are refilled from each new list, so that a long stall
    /// costs what its places in view cost, and a place changes only where its offer did.
    EntryList<Place, ItemViewModel> ViewModelList{this, "ViewModelList",
                                                  [this](const Place& place) { return MakeSlot(place); },
                                                  [](ItemViewModel& slot, const Place& place) {
                                                      Show(slot, place);
                                                      return true;
                                                  }};
    /// How many places are taken, such as "3/10", where the places are fixed.
    Property<std::string> CountText{this, "CountText"};
    Property<std::string> HintText{this, "HintText", Market::kHint};
    /// The trade market's buttons under the places: its records, and a new listing.
    Property<bool> ShowFooter{this, "ShowFooter", Market::kFooter};
    /// The places of a row, in landscape: the usual stall's places make whole rows.
    Property<int32_t> Columns{this, "Columns", Market::kColumns};
    Action StartSell{this, "StartSell", [this] { Market::StartSell(*this); }};
    Button 卖出记录按钮{this, "卖出记录按钮"};
    Button 买入记录按钮{this, "买入记录按钮"};

    void ClickSlot(ItemViewModel& row) { Market::Click(*this, row); }
    void OnClickBuy() {}

protected:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(typename Market::ListRequest{}); }

private:
    std::shared_ptr<ItemViewModel> MakeSlot(const Place& place);
    static void Show(ItemViewModel& slot, const Place& place);
    void OnList(const typename Market::ListPush& push);

    PushHandler list_{this, [this](const typename Market::ListPush& push) { OnList(push); }};
};

/// The trade market's stall: as many places as the server reports. A tap asks the server, which opens the relisting
/// or the listing by its answer.
struct TradeStall {
    using Status = MarketSlotStatus;
    using Price = int32_t;
    using Row = TradeStallSlotRow;
    using ListRequest = request::交易_列出摊位;
    using ListPush = push::交易_列出摊位;
    struct SlotFields : Bindable {
        ObjectId Id;
        /// Minutes, as the server sends them.
        Property<int32_t> Hours{this, "Hours"};
        Property<bool> HasPayment{this, "HasPayment"};
        Property<std::string> TimeStr{this, "TimeStr"};
    };
    /// One place for each that the server reports.
    static constexpr size_t kPlaces = 0;
    static constexpr const char* kList = "交易_列出摊位";
    static constexpr Status kNeverFilled = MarketSlotStatus::空闲中;
    static constexpr Status kFree = MarketSlotStatus::空闲中;
    static constexpr const char* kFreeTitle = "空闲摊位";
    static constexpr const char* kHint = "点击摊位上的货品可以改价或下架";
    static constexpr bool kFooter = true;
    /// A stall has eight places as a rule.
    static constexpr int32_t kColumns = 4;

    static const std::vector<Row>& Rows(const ListPush& push) { return push.Slots; }
    static int16_t ItemOf(const Row& row) { return row.PropTypeId; }
    static std::string NameOf(const PropObject& meta) { return meta.DisplayName(); }
    /// The price of a row, when it is one that a place shows.
    static std::optional<Price> PriceOf(const Row& row) { return row.Price; }
    static std::string PriceText(Price price);
    template <class Slot>
    static void Fill(Slot& slot, const Row& row);
    template <class Slot>
    static void Clear(Slot& slot);
    static void Click(MarketStall<TradeStall>& stall, const SlotFields& slot);
    static void StartSell(MarketStall<TradeStall>& stall);
};

/// The bazaar's stall: ten places, filled from the first by the player's offers. A filled place opens the relist on
/// its offer, a free one the listing.
struct BazaarStall {
    using Status = BazaarStatusTypeCode;
    using Price = float;
    using Row = BazaarGoodsRow;
    using ListRequest = request::集市_列出摊位;
    using ListPush = push::集市_列出摊位;
    struct SlotFields : Bindable {
        std::string GoodSn;
        Property<uint8_t> Hours{this, "Hours"};
        Property<int32_t> Payment{this, "Payment"};
        /// Such as "24小时"; empty on a free place.
        Property<std::string> HoursText{this, "HoursText"};
        /// The state is on sale.
        Property<bool> OnSale{this, "OnSale"};
        Property<std::string> AmountText{this, "AmountText"};
    };
    static constexpr size_t kPlaces = 10;
    static constexpr const char* kList = "On集市_列出摊位";
    static constexpr Status kNeverFilled = BazaarStatusTypeCode::强制关闭;
    static constexpr Status kFree = BazaarStatusTypeCode::待扣除;
    static constexpr const char* kFreeTitle = "空位";
    static constexpr const char* kHint = "点击空位上架物品，点击商品重新定价或取回";
    static constexpr bool kFooter = false;
    static constexpr int32_t kColumns = 5;

    static const std::vector<Row>& Rows(const ListPush& push) { return push.Goods; }
    static int16_t ItemOf(const Row& row) { return row.PropId; }
    static std::string NameOf(const PropObject& meta) { return meta.Name; }
    /// Nothing for a price that is no number: the offer is left out.
    static std::optional<Price> PriceOf(const Row& row);
    static std::string PriceText(Price price);
    template <class Slot>
    static void Fill(Slot& slot, const Row& row);
    template <class Slot>
    static void Clear(Slot& slot);
    template <class Slot>
    static void Click(MarketStall<BazaarStall>& stall, const Slot& slot);
    /// A free place is where a listing starts.
    static void StartSell(MarketStall<BazaarStall>&) {}
};

/// The seller's own stall on the trade market. "上架新物品" asks the server for the listing.
class 视图_列出摊位 final : public BaseViewModel<视图_列出摊位, MarketStall<TradeStall>> {
public:
    /// Prepares the relisting's views, then asks the server to open it on the place's offer.
    void OpenSlot(const ObjectId& id) { StartRoutine(ClickSlotAsync(id)); }
    /// The same for the listing, with no offer.
    void OpenListing() { StartRoutine(StartSellAsync()); }

private:
    Routine ClickSlotAsync(ObjectId id);
    void 交易_物品下架(const push::交易_物品下架&) { NetworkFactory::Send(request::交易_列出摊位{}); }
    Routine StartSellAsync();

    PushHandler withdrawn_{this, &视图_列出摊位::交易_物品下架};
    SubOperationSender sold_{卖出记录按钮, "交易_卖出记录", "交易市场", "交易记录"};
    SubOperationSender bought_{买入记录按钮, "交易_买入记录", "交易市场", "交易记录"};
};

/// The seller's stall on the bazaar.
class 视图_集市_列出摊位 final : public BaseViewModel<视图_集市_列出摊位, MarketStall<BazaarStall>> {
public:
    static constexpr size_t kSlots = BazaarStall::kPlaces;
};

}  // namespace vesk
