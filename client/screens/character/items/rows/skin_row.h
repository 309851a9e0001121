#pragma once

#include "client/screens/character/items/rows/gain_row.h"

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
    Command ClickCommand{this, "ClickCommand"};

    void UpdateStatus() {
        using enum SkinStatus;
        Status = !Received ? 未购买 : Active ? 已激活 : 未激活;
        CanBuy = Price != kPriceless;
        LogDebug("------------Price={0},CanBuy={1}", Price, CanBuy);
    }
};

}  // namespace vesk
