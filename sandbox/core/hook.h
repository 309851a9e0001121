#pragma once

#include <functional>
#include <vector>

#include "foundation/log/log.h"

namespace vesk::sandbox {

/// Something that features can listen for: `OnEnter([](Player& player) { … })`. A feature may declare its own.
template <class... Arguments>
class Hook {
public:
    void operator()(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }

    /// Calls the listeners in the order of their features' file names. An error in one does not stop the others.
    void Raise(Arguments... arguments) const {
        for (const auto& listener : listeners_) Guarded("a hook", [&] { listener(arguments...); });
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

}  // namespace vesk::sandbox
