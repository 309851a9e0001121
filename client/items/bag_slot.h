#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"
#include "shared/protocol/messages/items.h"

namespace vesk {

/// An item as a push tells of it.
struct PropHeader {
    ObjectId Id;
    int16_t PropTypeId = 0;
    int32_t Amount = 0;
    bool Bind = false;

    static PropHeader Of(const BagItemRow& row) { return {row.Id, row.PropTypeId, row.Amount, row.Bind}; }
    /// Its row. For a type that is newer than this client it is a placeholder that says so.
    MetaRow<PropObject> Meta() const;
};

/// One slot of the bag, or one row of the temporary bag.
struct SlotViewModel : Bindable {
    explicit SlotViewModel(int32_t index) : Index(index) {}

    /// From 1.
    const int32_t Index;
    /// Empty for a free slot.
    ObjectId Id;
    int32_t PropTypeId = 0;
    MetaRow<PropObject> Meta;

    Command ClickCommand{this, "ClickCommand"};
    /// Whether it shows an item.
    Property<bool> IsUiReady{this, "IsUiReady"};
    Property<std::string> Name{this, "Name"}, Sprite{this, "Sprite"};
    Property<int32_t> Amount{this, "Amount"};
    Property<QualityTypeCode> Quality{this, "Quality"};
    Property<bool> Selected{this, "Selected"}, Locked{this, "Locked"}, Bind{this, "Bind"};
    Property<bool> ShowAmount{this, "ShowAmount"}, ShowSBLabel{this, "ShowSBLabel"}, ShowXQLabel{this, "ShowXQLabel"};
    /// The tier of a divine weapon or artifact.
    Property<std::string> Label{this, "Label"};

    bool IsFree() const { return Id.IsEmpty(); }
    void SetModel(const PropHeader& item);
    void Reset(int32_t usable_slots);
    /// Its share of the bag's hash.
    int32_t GetHash() const;
};

inline constexpr int32_t kBagHashSalt = 250;

}  // namespace vesk
