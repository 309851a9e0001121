#pragma once

#include <type_traits>

#include "engine/core/messages.h"
#include "engine/scene/component.h"

namespace vesk {
namespace detail {

/// A method of the owner, or a function or lambda, that takes the arguments or nothing.
template <class... Arguments, class T, class Call>
std::function<void(Arguments...)> Calling(T* owner, Call call) {
    if constexpr (std::is_member_function_pointer_v<Call>) {
        if constexpr (std::is_invocable_v<Call, T*, Arguments...>) {
            return [owner, call](Arguments... arguments) { (owner->*call)(arguments...); };
        } else {
            return [owner, call](Arguments...) { (owner->*call)(); };
        }
    } else if constexpr (std::is_invocable_v<Call&, Arguments...>) {
        return call;
    } else {
        return [call = std::move(call)](Arguments...) mutable { call(); };
    }
}

}  // namespace detail

/// Hears a message while its component is enabled. The call is a method or a lambda, which takes the message or
/// nothing.
///
///     MessageHandler<BattleStartMessage> battle_start_{this, &视图_Dock::OnBattleStart};
///     MessageHandler<BattleEndMessage> battle_end_{this, [this] { StopTimer(); }};
///
/// One that is disabled or destroyed while the message is being sent is still called with it.
template <class Message>
class MessageHandler final : WhileEnabled {
public:
    template <class T, class Call>
    MessageHandler(T* owner, Call call)
        : WhileEnabled(owner), owner_(owner), call_(detail::Calling<const Message&>(owner, std::move(call))) {}

private:
    void Attach() override { subscription_ = Messages::Subscribe<Message>(owner_, call_); }
    void Detach() override { subscription_.End(); }

    const Owner* owner_;
    std::function<void(const Message&)> call_;
    Subscription subscription_;
};

/// Hears a signal while its component is enabled: one that is named when it is made, or one that comes later
/// with `Watch`, such as a signal of a view that the component finds. A signal that goes is no longer heard.
///
///     SignalHandler<Vec2> tapped_{this, Input::Tapped, &PlayerInputController::OnPointerClick};
///     SignalHandler<> hidden_{this, &WorkerViewModel::Finish};  // hidden_.Watch(view_->HideFinished)
template <class... Arguments>
class SignalHandler final : WhileEnabled {
public:
    template <class T, class Call>
    SignalHandler(T* owner, Call call)
        : WhileEnabled(owner), owner_(owner), call_(detail::Calling<Arguments...>(owner, std::move(call))) {}
    template <class T, class Call>
    SignalHandler(T* owner, Signal<Arguments...>& signal, Call call) : SignalHandler(owner, std::move(call)) {
        Watch(signal);
    }

    /// Hears this signal instead of the one before, at once if the component is enabled.
    void Watch(Signal<Arguments...>& signal) {
        list_ = signal.Shared();
        if (attached_) Attach();
    }
    /// Hears none.
    void Unwatch() {
        list_.reset();
        subscription_.End();
    }

private:
    using SignalType = vesk::Signal<Arguments...>;

    void Attach() override {
        attached_ = true;
        if (const auto list = list_.lock()) {
            subscription_ = Subscription(SignalType::Add(list, owner_, call_));
        } else {
            subscription_.End();
        }
    }
    void Detach() override {
        attached_ = false;
        subscription_.End();
    }

    const Owner* owner_;
    std::function<void(Arguments...)> call_;
    std::weak_ptr<typename SignalType::List> list_;
    Subscription subscription_;
    bool attached_ = false;
};

}  // namespace vesk
