#pragma once

#include "client/net/line.h"
#include "engine/scene/component.h"
#include "shared/protocol/message_contract.h"

namespace vesk {

/// Which connection a handler listens on.
enum class Via { Main, Siege, Both };

/// A handler that is in its table for as long as its component is enabled.
template <class Message>
class EnabledHandler : public WhileEnabled {
protected:
    using Table = HandlerTable<Message> Line::*;

    EnabledHandler(Component* owner, Table table, WireCode<int16_t> code, Delegate<Message> handler, Via via)
        : WhileEnabled(owner), table_(table), code_(code), handler_(std::move(handler)), via_(via) {}
    ~EnabledHandler() = default;

private:
    void Attach() override {
        if (via_ != Via::Siege) (main_line.*table_).Add(code_, handler_);
        if (via_ != Via::Main) (siege_line.*table_).Add(code_, handler_);
    }
    void Detach() override {
        if (via_ != Via::Siege) (main_line.*table_).Remove(code_, handler_);
        if (via_ != Via::Main) (siege_line.*table_).Remove(code_, handler_);
    }

    Table table_;
    WireCode<int16_t> code_;
    Delegate<Message> handler_;
    Via via_;
};

namespace detail {

/// The declared message that a handler takes: `void (T::*)(const push::X&)`, or a lambda's `(const push::X&)`.
template <class Call>
struct MessageArgument {};
template <class Call>
    requires requires { &Call::operator(); }
struct MessageArgument<Call> : MessageArgument<decltype(&Call::operator())> {};
template <class R, class C, class M>
struct MessageArgument<R (C::*)(const M&)> {
    using type = M;
};
template <class R, class C, class M>
struct MessageArgument<R (C::*)(const M&) const> {
    using type = M;
};

template <class Call>
using MessageOf = typename MessageArgument<Call>::type;

template <class Call>
concept TakesDeclaredPush = requires { typename MessageArgument<Call>::type; } && DeclaredPush<MessageOf<Call>>;

/// Reads the message as its declaration says before it reaches the call.
template <class Message, class Raw, class T, class Call>
auto Decoding(T* owner, Call call) {
    if constexpr (std::is_member_function_pointer_v<Call>) {
        return [owner, call](const Raw& raw) { (owner->*call)(MessageContract::Read<Message>(raw.Parameters)); };
    } else {
        return [call = std::move(call)](const Raw& raw) { call(MessageContract::Read<Message>(raw.Parameters)); };
    }
}

}  // namespace detail

/// Hears a push while its component is enabled, read as its declaration in `shared/protocol/messages/` says. The
/// call is a method or a lambda that takes the declared push; the push's code comes from its type.
///
///     PushHandler list_{this, &视图_邮件::On邮件_邮件列表};  // void On邮件_邮件列表(const push::邮件_邮件列表&)
///     PushHandler toast_{this, &视图_冒泡消息::OnOpenMessagePop, Via::Both};
///
/// A push whose keys come in several forms can be taken whole, as the `const EventData&`, with its code; the call then
/// reads the form that it finds with `MessageContract::Read`.
class PushHandler final : EnabledHandler<EventData> {
public:
    template <class T, class Call>
        requires detail::TakesDeclaredPush<Call>
    PushHandler(T* owner, Call call, Via via = Via::Main)
        : PushHandler(owner, detail::MessageOf<Call>::kCode,
                      detail::Decoding<detail::MessageOf<Call>, EventData>(owner, std::move(call)), via) {}
    template <class T, class Call>
    PushHandler(T* owner, SubEventCode code, Call call, Via via = Via::Main)
        : EnabledHandler(owner, &Line::SubEventHandlers, code, {owner, std::move(call)}, via) {}
    template <class T, class Call>
    PushHandler(T* owner, EventCode code, Call call, Via via = Via::Main)
        : EnabledHandler(owner, &Line::EventHandlers, code, {owner, std::move(call)}, via) {}
};

/// The same for the response to an operation. Its body may differ with its return code, so the call takes the
/// `const OperationResponse&` and reads the body that goes with the code with `MessageContract::Read`.
class ResponseHandler final : EnabledHandler<OperationResponse> {
public:
    template <class T, class Call>
    ResponseHandler(T* owner, OperationCode code, Call call, Via via = Via::Main)
        : EnabledHandler(owner, &Line::OperationHandlers, code, {owner, std::move(call)}, via) {}
};

}  // namespace vesk
