#pragma once

#include "client/items/rows/gain_row.h"

namespace vesk {

VESK_ENUM(SkinStatus, int32_t, 未购买 = 0, 未激活 = 1, 已激活 = 2);

/// One skin, with its price and what it gives against players and against monsters.
struct SkinItem : Bindable {
    /// The price of a skin that is not for sale.
    static constexpr int32_t kPriceless = 1'000'000;

    ObservableList<GainItemViewModel> PvpGainList{this, "PvpGainList"}, PveGainList{this, "PveGainList"};
    Property<int16_t> SkinId{this, "SkinId"};
    Property<std::string> SkinName{this, "SkinName"}, ModelName{this, "ModelName"};
    Property<std::string> Sprite{this, "Sprite"}, Desc{this, "Desc"};
    Property<int32_t> Price{this, "Price"}, ListPrice{this, "ListPrice"};
    /// Owned, and in use.
    Property<bool> Received{this, "Received"}, Active{this, "Active"};
    Property<bool> Selected{this, "Selected"};
    Property<SkinStatus> Status{this, "Status"};
    Property<bool> CanBuy{this, "CanBuy"};
    /// A skin that the server described (0 is none) can be bought, or worn.
    Property<bool> CanPurchase{this, "CanPurchase"}, CanWear{this, "CanWear"};
    Command ClickCommand{this, "ClickCommand"};

    void UpdateStatus() {
        using enum SkinStatus;
        Status = !Received ? 未购买 : Active ? 已激活 : 未激活;
        CanBuy = Price != kPriceless;
        CanPurchase = !Received && CanBuy && SkinId > 0;
        CanWear = Received && !Active && SkinId > 0;
        LogDebug("------------Price={0},CanBuy={1}", Price, CanBuy);
    }
};

/// Shows a skin's detail push, of a general or of the character, on the current skin and on its row in the list. The
/// row takes the list price only where `row_list_price` says so.
template <class Detail>
void ShowSkinDetail(const Detail& detail, SkinItem& current, ObservableList<SkinItem>& list, bool row_list_price) {
    const auto describe = [&](SkinItem& skin, bool list_price) {
        skin.SkinId = detail.SkinId;
        skin.SkinName = detail.SkinName;
        skin.ModelName = detail.ModelName;
        skin.Desc = detail.Desc;
        skin.Price = detail.Price;
        skin.Received = detail.Received;
        skin.Active = detail.Active;
        if (list_price) skin.ListPrice = detail.ListPrice;
        skin.UpdateStatus();
    };
    describe(current, true);
    current.PvpGainList.Assign(GainRows(detail.PvpGains));
    current.PveGainList.Assign(GainRows(detail.PveGains));
    if (const auto row = list.Find([&](const SkinItem& each) { return each.SkinId == detail.SkinId; }))
        describe(*row, row_list_price);
}

}  // namespace vesk
