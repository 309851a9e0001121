#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/items.h"

namespace vesk {

/// Some items of one kind, as in a list of rewards. `PropIcon.qml` draws it. A tap describes the item, unless the
/// screen gives `ClickCommand` another body.
struct PropItemViewModel : Bindable {
    /// `meta` must be a row.
    PropItemViewModel(MetaRow<PropObject> meta, int32_t amount);

    const MetaRow<PropObject> Meta;
    Property<std::string> Name{this, "Name", Meta->DisplayName()};
    Property<std::string> Sprite{this, "Sprite", Meta->Icon};
    Property<QualityTypeCode> Quality{this, "Quality", Meta->Quality};
    Property<int32_t> Amount{this, "Amount"};
    /// The amount on its icon; none for a single one.
    Property<std::string> AmountText{this, "AmountText"};
    Command ClickCommand{this, "ClickCommand"};
};

/// A row for each item that the table knows: `PropList.Assign(PropRows(push.Items));`
std::vector<std::shared_ptr<PropItemViewModel>> PropRows(const std::vector<IntIntItem>& items);

}  // namespace vesk
