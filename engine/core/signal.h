#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "foundation/log/log.h"

namespace vesk {

template <class... Arguments>
class Signal;
template <class... Arguments>
class SignalHandler;

namespace detail {

struct ListenerState {
    bool ended = false;
};

}  // namespace detail

/// A listener that its holder owns: it ends when the subscription is ended, replaced or destroyed, and with its owner
/// in any case. A subscription that outlives its signal does nothing.
///
///     Subscription hidden_;  // a member
///     hidden_ = view->HideFinished.Subscribe(this, &Bar::Finish);
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (const auto listener = std::exchange(listener_, {}).lock()) listener->ended = true;
    }
    bool IsActive() const {
        const auto listener = listener_.lock();
        return listener && !listener->ended;
    }

private:
    template <class... Arguments>
    friend class Signal;
    template <class... Arguments>
    friend class SignalHandler;

    explicit Subscription(std::weak_ptr<detail::ListenerState> listener) : listener_(std::move(listener)) {}

    std::weak_ptr<detail::ListenerState> listener_;
};

/// A notification. Listeners are called at once, in the order in which they came, and each leaves with its owner,
/// or when its subscription ends. Those that were listening when it was raised are all called, even if they left
/// meanwhile, unless their owner was freed; an error in one is logged and the rest go on.
template <class... Arguments>
class Signal {
public:
    constexpr Signal() = default;
    Signal(const Signal& other) : list_(other.list_ ? std::make_shared<List>(*other.list_) : nullptr) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) list_ = other.list_ ? std::make_shared<List>(*other.list_) : nullptr;
        return *this;
    }

    /// Listens until the owner dies.
    void Listen(const Owner* owner, std::function<void(Arguments...)> call) { Add(Shared(), owner, std::move(call)); }
    template <class T, class Class, class... Parameters>
    void Listen(T* owner, void (Class::*method)(Parameters...)) {
        Listen(owner, Bind(owner, method));
    }

    /// Listens until the owner dies or the subscription ends.
    [[nodiscard]] Subscription Subscribe(const Owner* owner, std::function<void(Arguments...)> call) {
        return Subscription(Add(Shared(), owner, std::move(call)));
    }
    template <class T, class Class, class... Parameters>
    [[nodiscard]] Subscription Subscribe(T* owner, void (Class::*method)(Parameters...)) {
        return Subscribe(owner, Bind(owner, method));
    }

    void Clear() {
        if (list_) list_->clear();
    }
    bool HasListeners() {
        if (!list_) return false;
        DropDead(*list_);
        return !list_->empty();
    }

    void Raise(Arguments... arguments) {
        if (!list_ || list_->empty()) return;
        DropDead(*list_);
        for (const auto& listener : List(*list_)) {
            if (!listener->life->owner) continue;
            const auto pin = listener->life->owner->Pin();
            Guarded("a listener", [&] { listener->call(arguments...); });
        }
    }

private:
    template <class... Others>
    friend class SignalHandler;

    struct Listener : detail::ListenerState {
        Listener(std::shared_ptr<Owner::Life> life, std::function<void(Arguments...)> call)
            : life(std::move(life)), call(std::move(call)) {}

        std::shared_ptr<Owner::Life> life;
        std::function<void(Arguments...)> call;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class T, class Class, class... Parameters>
    static std::function<void(Arguments...)> Bind(T* owner, void (Class::*method)(Parameters...)) {
        return [owner, method](Arguments... arguments) { (owner->*method)(arguments...); };
    }

    /// The list outlives the signal for as long as a handler that may listen again holds it.
    const std::shared_ptr<List>& Shared() {
        if (!list_) list_ = std::make_shared<List>();
        return list_;
    }

    static std::weak_ptr<detail::ListenerState> Add(const std::shared_ptr<List>& list, const Owner* owner,
                                                    std::function<void(Arguments...)> call) {
        if (list->size() == list->capacity()) DropDead(*list);
        return list->emplace_back(std::make_shared<Listener>(owner->GetLife(), std::move(call)));
    }

    static void DropDead(List& list) {
        std::erase_if(list, [](const auto& listener) { return listener->ended || listener->life->dead; });
    }

    std::shared_ptr<List> list_;
};

}  // namespace vesk
