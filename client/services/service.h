#pragma once

#include <memory>

#include "engine/core/statics.h"

namespace vesk {

/// The base of a service's interface `T`, whose own methods answer "unavailable".
template <class T>
class Service {
public:
    /// Empty where this build has no such service.
    static inline Static<std::shared_ptr<T>> Current;

    static T& Get() {
        static T unavailable;
        return *Current ? **Current : unavailable;
    }

    virtual ~Service() = default;
};

}  // namespace vesk
