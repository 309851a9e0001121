#pragma once

#include <functional>
#include <vector>

#include "engine/core/owner.h"
#include "foundation/log/log.h"

namespace vesk {

/// A notification. Listeners are called at once, in the order in which they came, and each leaves with its owner.
/// Those that were listening when it was raised are all called; an error in one is logged and the rest go on.
template <class... Arguments>
class Signal {
public:
    void Listen(const Owner* owner, std::function<void(Arguments...)> call) {
        if (listeners_.size() == listeners_.capacity()) DropDead();
        listeners_.push_back(std::make_shared<Listener>(Listener{owner->GetLife(), std::move(call)}));
    }
    template <class T, class Class, class... Parameters>
    void Listen(T* owner, void (Class::*method)(Parameters...)) {
        Listen(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    void Forget(const Owner* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener->life->owner == owner; });
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() {
        DropDead();
        return !listeners_.empty();
    }

    void Raise(Arguments... arguments) {
        if (listeners_.empty()) return;
        DropDead();
        for (const auto& listener : std::vector(listeners_)) {
            if (!listener->life->owner) continue;
            const auto pin = listener->life->owner->Pin();
            Guarded("a listener", [&] { listener->call(arguments...); });
        }
    }

private:
    struct Listener {
        std::shared_ptr<Owner::Life> life;
        std::function<void(Arguments...)> call;
    };

    void DropDead() {
        std::erase_if(listeners_, [](const auto& listener) { return listener->life->dead; });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace vesk
