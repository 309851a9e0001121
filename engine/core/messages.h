#pragma once

#include "engine/core/signal.h"

namespace vesk {

/// The message bus: any type is a message. It is how news travels up to folders that the sender can't include.
/// A component that hears a message while it is enabled holds a `MessageHandler` (`engine/scene/listeners.h`).
class Messages {
public:
    template <class Message>
    static void Send(const Message& message) {
        channel_<Message>.Raise(message);
    }

    /// Listens until the owner dies.
    template <class Message>
    static void Listen(const Owner* owner, std::function<void(const Message&)> call) {
        channel_<Message>.Listen(owner, std::move(call));
    }
    template <class T, class Class, class Message>
    static void Listen(T* owner, void (Class::*method)(const Message&)) {
        channel_<Message>.Listen(owner, method);
    }

    /// Listens until the owner dies or the subscription ends.
    template <class Message>
    [[nodiscard]] static Subscription Subscribe(const Owner* owner, std::function<void(const Message&)> call) {
        return channel_<Message>.Subscribe(owner, std::move(call));
    }

private:
    template <class Message>
    static inline constinit Signal<const Message&> channel_;
};

}  // namespace vesk
