#pragma once

#include <functional>
#include <utility>

#include "engine/core/owner.h"

namespace vesk {

/// Puts some process-wide state back when the engine stops, so that one test doesn't see another's.
/// Only for variables of static storage: `const OnReset reset([] { cache.clear(); });`
class OnReset {
public:
    explicit OnReset(std::function<void()> reset);
};

void ResetStatics();

/// A process-wide variable that goes back to its first value when the engine stops:
/// `static inline Static<bool> PatchReady;`
template <class T>
class Static {
public:
    Static() : value_(), reset_([this] { value_ = T(); }) {}
    explicit Static(T initial) : value_(initial), reset_([this, initial] { value_ = initial; }) {}
    Static(const Static&) = delete;

    Static& operator=(const Static& other) { return *this = other.value_; }
    Static& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    /// Reaches the value's members or, if the value is a pointer, its target's. An empty pointer throws.
    auto operator->() {
        if constexpr (requires { value_.operator->(); } || std::is_pointer_v<T>) {
            if (!value_) ThrowAbsent();
            return &*value_;
        } else {
            return &value_;
        }
    }
    const T& Formatted() const { return value_; }

private:
    T value_;
    OnReset reset_;
};

}  // namespace vesk
