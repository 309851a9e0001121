/*
 * Turns pairs of attribute id and value into rows of display text, dropping attributes that have
 * no name to show.
 */
#include "client/items/rows/gain_row.h"

namespace vesk {

GainItemViewModel::GainItemViewModel(const GainObject& meta, int32_t value) {
    Name = meta.DisplayName;
    // Zero and above get a plus here; for a negative value nothing is put in front of the panel
    // text.
    GainValue = (value >= 0 ? "+" : "") + meta.ToPanelString(value);
}

void GainItemViewModel::SetProgress(float progress) {
    constexpr float kPerfectFrom = 0.8f;
    ProgressBar = progress;
    // A roll of 0.8 already counts as perfect, 0.79 does not.
    Perfect = progress >= kPerfectFrom;
}

MetaRow<GainObject> KnownGain(uint8_t id) {
    const auto meta = MetaTable<GainObject>::ById(id);
    return meta && meta->DisplayName != "未知" ? meta : nullptr;
}

std::vector<std::shared_ptr<GainItemViewModel>> GainRows(const std::vector<IntItem>& gains) {
    std::vector<std::shared_ptr<GainItemViewModel>> rows;
    for (const auto& [id, value] : gains) {
        if (const auto meta = KnownGain(id)) rows.push_back(std::make_shared<GainItemViewModel>(*meta, value));
    }
    return rows;
}

}  // namespace vesk
