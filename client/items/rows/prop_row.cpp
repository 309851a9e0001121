/*
 * Builds the item rows of reward lists.
 */
#include "client/items/rows/prop_row.h"

#include "client/items/static_dialog.h"

namespace vesk {

PropItemViewModel::PropItemViewModel(MetaRow<PropObject> meta, int32_t amount) : Meta(std::move(meta)) {
    // Bound before the amount is set, so the first amount forms the text too: 5 gives "5", 1
    // nothing.
    Amount.Bind(this, [this](int32_t now) { AmountText = now > 1 ? Format("{0}", now) : ""; });
    Amount = amount;
    ClickCommand = [this] { 视图_道具静态详情::Show(Meta); };
}

std::vector<std::shared_ptr<PropItemViewModel>> PropRows(const std::vector<IntIntItem>& items) {
    std::vector<std::shared_ptr<PropItemViewModel>> rows;
    for (const auto& [id, amount] : items) {
        // A row reads through `Meta` as it is built, so unknown ids are skipped.
        if (const auto meta = MetaTable<PropObject>::ById(id))
            rows.push_back(std::make_shared<PropItemViewModel>(meta, amount));
    }
    return rows;
}

}  // namespace vesk
