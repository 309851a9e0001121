#pragma once

#include "engine/core/signal.h"

namespace vesk {

/// The message bus: any type is a message. It is how news travels up to folders that the sender can't include.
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

    template <class Message>
    static void Forget(const Owner* owner) {
        channel_<Message>.Forget(owner);
    }

private:
    template <class Message>
    static inline constinit Signal<const Message&> channel_;
};

}  // namespace vesk
