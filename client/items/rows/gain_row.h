#pragma once

#include "client/ui/screen.h"
#include "shared/meta/rows/gains.h"
#include "shared/model/value_types.h"

namespace vesk {

/// One attribute with its signed value, such as 暴击率 +1.5%. `GainList.qml` draws a list of them.
struct GainItemViewModel : Bindable {
    GainItemViewModel(const GainObject& meta, int32_t value);

    Property<std::string> Name{this, "Name"};
    Property<std::string> GainValue{this, "GainValue"};
    /// How good the roll is, from 0 to 1. Only screens that show quality bars set these two.
    Property<float> ProgressBar{this, "ProgressBar"};
    Property<bool> Perfect{this, "Perfect"};

    void SetProgress(float progress);
};

/// The gain with this id, unless the table lacks it or calls it "未知".
MetaRow<GainObject> KnownGain(uint8_t id);
/// A row for each known gain: `GainList.Assign(GainRows(push.Gains));`
std::vector<std::shared_ptr<GainItemViewModel>> GainRows(const std::vector<IntItem>& gains);

}  // namespace vesk
