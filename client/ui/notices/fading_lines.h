#pragma once

#include "engine/binding/list.h"
#include "engine/binding/property.h"
#include "engine/scene/component.h"

namespace vesk {

/// A row that fades before it leaves its list.
struct FadingRow : Bindable {
    Property<float> Alpha{this, "Alpha", 1};
};

/// Sits on a row's object: waits, fades the row, and then has it removed.
class AutoDestroy final : public Component {
public:
    struct Timing {
        float delay = 0.5f;
        float second = 0.5f;
        float endValue = 0.5f;
    };

    AutoDestroy(std::function<void(const FadingRow&)> remove, Timing timing)
        : remove_(std::move(remove)), timing_(timing) {}

    /// Gives every row of a screen's list such an object.
    static void ForEachRow(Component& screen, ListBase& rows, std::function<void(const FadingRow&)> remove,
                           Timing timing);

private:
    void OnFirstActivated() override;
    void Fade();

    std::function<void(const FadingRow&)> remove_;
    Timing timing_;
};

/// The attribute-gain tip's rows leave in the same way.
using 属性提升自动销毁 = AutoDestroy;

}  // namespace vesk
