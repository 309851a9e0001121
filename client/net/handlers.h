#pragma once

#include "client/net/line.h"
#include "engine/scene/component.h"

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

/// Hears a sub-event or an event while its component is enabled. The call is a method or a lambda that takes the
/// `const EventData&`, or nothing.
///
///     PushHandler list_{this, SubEventCode::邮件_邮件列表, &视图_邮件::On邮件_邮件列表};
///     PushHandler toast_{this, EventCode::OpenMessagePop, &视图_冒泡消息::OnOpenMessagePop, Via::Both};
class PushHandler final : EnabledHandler<EventData> {
public:
    template <class T, class Call>
    PushHandler(T* owner, SubEventCode code, Call call, Via via = Via::Main)
        : EnabledHandler(owner, &Line::SubEventHandlers, code, {owner, std::move(call)}, via) {}
    template <class T, class Call>
    PushHandler(T* owner, EventCode code, Call call, Via via = Via::Main)
        : EnabledHandler(owner, &Line::EventHandlers, code, {owner, std::move(call)}, via) {}
};

/// The same for the `const OperationResponse&` to an operation.
class ResponseHandler final : EnabledHandler<OperationResponse> {
public:
    template <class T, class Call>
    ResponseHandler(T* owner, OperationCode code, Call call, Via via = Via::Main)
        : EnabledHandler(owner, &Line::OperationHandlers, code, {owner, std::move(call)}, via) {}
};

}  // namespace vesk
