#pragma once

#include <memory>
#include <type_traits>

namespace vesk {

/// Anything that can own a subscription, a tween or a handle. Dying and being freed are two steps: a dead owner reads
/// as absent through every handle, but its methods stay safe to call for as long as something is using it.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    /// What handles and subscriptions hold. It outlives the owner.
    struct Life {
        Owner* owner;  ///< null once freed
        bool dead = false;
    };

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *life_ = {nullptr, true}; }

    bool IsDead() const { return life_->dead; }
    const std::shared_ptr<Life>& GetLife() const { return life_; }
    /// Keeps a shared owner from being freed. Empty for one that is a member or a local.
    std::shared_ptr<const Owner> Pin() const { return weak_from_this().lock(); }

protected:
    void MarkDead() { life_->dead = true; }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>(Life{this});
};

/// A shared pointer to an owner that was made with `std::make_shared`, as components and rows are.
template <class T>
std::shared_ptr<T> Share(T& owner) {
    return {owner.shared_from_this(), &owner};
}

[[noreturn]] void ThrowAbsent();

/// Points at an owner without keeping it, and reads as absent once it is dead. Reaching through an absent handle
/// throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->GetLife() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && !life_->dead ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowAbsent();
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<Owner::Life> life_;
};

}  // namespace vesk
