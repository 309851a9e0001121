#pragma once

#include "engine/core/messages.h"
#include "foundation/wire/value.h"

// The earlier way of taking the server's traffic: a record named after each code, which hands itself on. The
// connections don't use it; new handlers read their tables.

namespace vesk::legacy {

struct TypedMessage {
    ParameterTable Parameters;

    virtual ~TypedMessage() = default;
    virtual void Invoke() const {}
    bool operator==(const TypedMessage&) const = default;
};

/// A record that goes on the message bus when it is invoked, where the screen concerned listens for it.
template <class Self, class Base>
struct Announced : Base {
    void Invoke() const override { Messages::Send(static_cast<const Self&>(*this)); }
    bool operator==(const Announced&) const = default;
};

}  // namespace vesk::legacy
