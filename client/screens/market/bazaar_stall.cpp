/*
 * Keeps a fixed row of places and fills them from the server's list of the player's offers.
 * `ResetSlot` has to run before the first push, because the push handler only fills places that
 * exist and never adds one. Each push empties the places and fills them again from the first, and
 * a click on a place opens one of the two editors.
 */
#include "client/screens/market/bazaar_stall.h"

#include "client/screens/market/amounts.h"
#include "client/screens/market/bazaar_offer_editor.h"
#include "client/screens/market/bounded.h"
#include "shared/meta/tables.h"

namespace vesk {

void 视图_集市_列出摊位::ItemViewModel::Setup(std::string good_sn, MetaRow<PropObject> meta,
                                              BazaarStatusTypeCode status, int32_t amount, int64_t cents,
                                              uint8_t hours) {
    GoodSn = std::move(good_sn);
    Meta = std::move(meta);
    // Read from the member, since `meta` has just been moved from.
    Name = Meta->Name;
    Desc = Meta->Desc;
    ShowStatus(status);
    Amount = amount;
    Price = market::YuanOf(cents);
    Hours = hours;
    Sprite = Meta->Icon;
    Quality = Meta->Quality;
    HasItem = true;
    PriceText = "¥" + market::YuanText(cents);
    HoursText = Format("{0}小时", hours);
    AmountText = Format("×{0}", amount);
}

void 视图_集市_列出摊位::ItemViewModel::Reset() {
    GoodSn.clear();
    Meta = {};
    Name = "";
    Desc = "";
    ShowStatus(BazaarStatusTypeCode::待扣除);
    Amount = 0;
    Price = 0;
    Hours = 0;
    Sprite = "";
    Quality = QualityTypeCode{};
    Payment = 0;
    HasItem = false;
    // Has to follow `ShowStatus`, which writes the state's word to the same field.
    StatusText = "空位";
    PriceText = "";
    HoursText = "";
    AmountText = "";
}

void 视图_集市_列出摊位::ItemViewModel::ShowStatus(BazaarStatusTypeCode status) {
    Status = status;
    StatusText = Format("{0}", status);
    OnSale = status == BazaarStatusTypeCode::已上架;
}

void 视图_集市_列出摊位::ResetSlot() {
    ViewModelList.Rebuild([&] {
        ViewModelList.Clear();
        for (size_t i = 0; i < kSlots; ++i) AddSlot();
    });
    CountText = Format("0/{0}", kSlots);
}

void 视图_集市_列出摊位::AddSlot() {
    const auto row = ViewModelList.Emplace();
    row->ShowStatus(BazaarStatusTypeCode::强制关闭);
    row->StatusText = "空位";
    // Captures a plain reference: a shared pointer held in the row's own command would keep the
    // row alive for good.
    row->ClickCommand = [this, &row = *row] { ClickSlot(row); };
}

void 视图_集市_列出摊位::On集市_列出摊位(const push::集市_列出摊位& push) {
    for (const auto& slot : ViewModelList) slot->Reset();
    LogDebug("On集市_列出摊位 {0}", push.Goods.size());
    size_t taken = 0;
    for (const BazaarGoodsRow& goods : market::Bounded(push.Goods, kMostRead, "集市_列出摊位")) {
        // An empty `GoodSn` is what marks a place as free; `Setup` fills it and `Reset` clears it.
        const auto free = ViewModelList.Find([](const ItemViewModel& slot) { return slot.GoodSn.empty(); });
        if (!free) {
            // The server's stall holds more than ten: what it says, not a fault here.
            LogWarning("摊位已满");
            break;
        }
        const auto meta = MetaTable<PropObject>::ById(goods.PropId);
        const auto cents = market::CentsOf(goods.Price);
        // A skipped offer uses up no place and isn't counted: four offers, one of them with an
        // unknown item, give "3/10".
        if (!meta || !cents) continue;
        free->Setup(goods.GoodSn, meta, goods.Status, goods.Amount, *cents, goods.Hours);
        ++taken;
    }
    CountText = Format("{0}/{1}", taken, kSlots);
}

void 视图_集市_列出摊位::ClickSlot(ItemViewModel& row) {
    LogDebug("ClickSlot {0}", row.Status);
    if (row.HasItem) {
        LogDebug("--- clicked sn {0}", row.GoodSn);
        视图_集市_重新上架::Show(row.GoodSn);
    } else {
        视图_集市_上架物品::Show("");
    }
}

}  // namespace vesk
