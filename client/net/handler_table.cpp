#include "client/net/handler_table.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "foundation/log/log.h"

namespace vesk {

template <class Message>
bool Delegate<Message>::operator==(const Delegate& other) const {
    if (target_ == other.target_) return true;
    return target_ && other.target_ && target_->life == other.target_->life && target_->method &&
           target_->method == other.target_->method;
}

template <class Message>
void Delegate<Message>::operator()(const Message& message) const {
    const Owner* owner = target_->life->owner;
    if (!owner) return;
    const auto pin = owner->Pin();
    try {
        target_->call(message);
    } catch (const std::exception&) {
        const auto* named = dynamic_cast<const Bindable*>(target_->life->owner);
        LogCurrentException(Format("a handler of {0}", named ? named->ClassName() : "the connection"));
    }
}

template <class Message>
void HandlerTable<Message>::Add(Code code, const Delegate<Message>& handler) {
    if (!handler) return LogError("Failed to add listener because the given callback is null!");
    Handlers handlers = LiveHandlers(code);
    handlers.push_back(handler);
    lists_[code] = std::make_shared<const Handlers>(std::move(handlers));
}

template <class Message>
void HandlerTable<Message>::Remove(Code code, const Delegate<Message>& handler) {
    Handlers handlers = LiveHandlers(code);
    if (const auto found = std::ranges::find(handlers, handler); found != handlers.end()) handlers.erase(found);
    lists_[code] = std::make_shared<const Handlers>(std::move(handlers));
}

template <class Message>
void HandlerTable<Message>::Dispatch(Code code, const Message& message) {
    Scene::ActivatePending();
    const auto found = lists_.find(code);
    if (found == lists_.end()) return;
    if (std::ranges::any_of(*found->second, &Delegate<Message>::IsDead)) {
        found->second = std::make_shared<const Handlers>(LiveHandlers(code));
    }
    const std::shared_ptr<const Handlers> handlers = found->second;
    for (const Delegate<Message>& handler : *handlers) handler(message);
}

template <class Message>
std::vector<int16_t> HandlerTable<Message>::Codes() const {
    std::vector<int16_t> codes;
    for (const auto& [code, handlers] : lists_) {
        if (!std::ranges::all_of(*handlers, &Delegate<Message>::IsDead)) codes.push_back(code);
    }
    std::ranges::sort(codes);
    return codes;
}

template <class Message>
auto HandlerTable<Message>::LiveHandlers(Code code) const -> Handlers {
    const auto found = lists_.find(code);
    Handlers handlers = found == lists_.end() ? Handlers() : *found->second;
    std::erase_if(handlers, std::mem_fn(&Delegate<Message>::IsDead));
    return handlers;
}

template class Delegate<EventData>;
template class Delegate<OperationResponse>;
template class HandlerTable<EventData>;
template class HandlerTable<OperationResponse>;

}  // namespace vesk
