#pragma once

#include "engine/binding/conversion.h"

namespace vesk {

/// A value that tells of its changes: `Property<int32_t> Amount{this, "Amount"};`
template <class T>
class Property final : public BoundMember {
public:
    Property(MemberHolder holder, const char* name, T initial = T())
        : BoundMember(holder, name), value_(std::move(initial)) {}

    const T& Get() const { return value_; }
    const T& operator*() const { return value_; }
    operator const T&() const { return value_; }
    const T& Formatted() const { return value_; }
    /// Reaches the value's members or, if the value is a pointer, its target's. An empty pointer throws.
    auto operator->() const {
        if constexpr (requires { value_.operator->(); } || std::is_pointer_v<T>) {
            if (!value_) ThrowAbsent();
            return &*value_;
        } else {
            return &value_;
        }
    }

    /// Notifies at once, and only if the value differs.
    Property& operator=(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value_ == value) return *this;
        }
        SetAndNotify(std::move(value));
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.value_; }
    Property& operator+=(const T& more) { return *this = static_cast<T>(value_ + more); }
    Property& operator-=(const T& less) { return *this = static_cast<T>(value_ - less); }
    /// For a value that is an order, which counts even when it is repeated.
    void SetAndNotify(T value) {
        value_ = std::move(value);
        Notify();
    }

    /// Calls `apply` after every change, whether code or a layout made it, until the owner dies.
    void Listen(const Owner* owner, std::function<void(const T&)> apply) {
        Holder().PropertyChanged.Listen(owner, [this, holder = Holder().GetLife(), name = MemberName(),
                                                apply = std::move(apply)](std::string_view changed) {
            if (changed == name && holder->owner) apply(T(value_));
        });
    }
    /// The same, and once now.
    void Bind(const Owner* owner, std::function<void(const T&)> apply) {
        Listen(owner, apply);
        apply(T(value_));
    }

    BoundValue Read() override { return ToBound(value_); }
    bool Write(const BoundValue& value) override {
        std::optional<T> converted = FromBound<T>(value);
        if (converted) *this = std::move(*converted);
        return converted.has_value();
    }

    template <class U>
        requires requires(const T& own, const U& other) { own == other; }
    bool operator==(const U& other) const {
        return value_ == other;
    }

private:
    T value_;
};

}  // namespace vesk
