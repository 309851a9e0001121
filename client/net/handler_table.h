#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/owner.h"
#include "foundation/wire/message.h"

namespace vesk {

/// What is called with a message, and on whose behalf: `{this, &Screen::OnList}` or `{this, [this](…) {…}}`. The
/// call takes the message or nothing. Two are equal if one is a copy of the other, or if owner and method are the same.
template <class Message>
class Delegate {
public:
    Delegate() = default;
    template <class T, class Call>
    Delegate(T* owner, Call call) {
        Target target{owner->GetLife()};
        if constexpr (std::is_member_function_pointer_v<Call>) {
            std::memcpy(&target.method.emplace(), &call, sizeof call);
            target.call = Adapt(std::bind_front(call, owner));
        } else {
            target.call = Adapt(std::move(call));
        }
        target_ = std::make_shared<const Target>(std::move(target));
    }

    explicit operator bool() const { return target_ && target_->call; }
    bool operator==(const Delegate& other) const;
    bool IsDead() const { return target_->life->dead; }
    /// An error is logged. An owner that died in mid-dispatch is still called; one that was freed is not.
    void operator()(const Message& message) const;

private:
    using Function = std::function<void(const Message&)>;

    struct Target {
        std::shared_ptr<Owner::Life> life;
        Function call = {};
        std::optional<std::array<std::byte, sizeof(void (Owner::*)())>> method = {};
    };

    template <class Call>
    static Function Adapt(Call call) {
        if constexpr (std::is_invocable_v<Call&, const Message&>) {
            return call;
        } else {
            return [call](const Message&) { call(); };
        }
    }

    std::shared_ptr<const Target> target_;
};

using EventDelegate = Delegate<EventData>;
using ResponseDelegate = Delegate<OperationResponse>;

/// The handlers of each code, in the order in which they came. Each leaves with its owner.
template <class Message>
class HandlerTable {
public:
    using Code = WireCode<int16_t>;

    /// One that is added twice is called twice.
    void Add(Code code, const Delegate<Message>& handler);
    /// Takes out the first equal one, if there is any.
    void Remove(Code code, const Delegate<Message>& handler);
    /// Calls those that are registered now, whatever they add or remove meanwhile.
    void Dispatch(Code code, const Message& message);
    /// The codes that have a live handler, in ascending order.
    std::vector<int16_t> Codes() const;

private:
    using Handlers = std::vector<Delegate<Message>>;

    Handlers LiveHandlers(Code code) const;

    // A list is replaced and never changed, so a dispatch can hold on to it instead of copying it.
    std::unordered_map<int16_t, std::shared_ptr<const Handlers>> lists_;
};

extern template class Delegate<EventData>;
extern template class Delegate<OperationResponse>;
extern template class HandlerTable<EventData>;
extern template class HandlerTable<OperationResponse>;

}  // namespace vesk
