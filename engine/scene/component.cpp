/*
 * Takes a component through its life. Attaching, switching and changes of the object's activity
 * lead to Synchronize, which compares the wanted state with `created_` and `enabled_` and calls
 * the hooks for the difference. Routines depend on the same state and are stopped when it is lost.
 * First activation comes separately, from a queue in Scene that Synchronize puts the component in.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace vesk {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

WhileEnabled::WhileEnabled(Component* component) {
    component->while_enabled_.push_back(this);
}

void Component::SetEnabled(bool switched_on) {
    switched_on_ = switched_on;
    // Before it is attached, the switch is just recorded, and the first Synchronize reads it.
    if (object_) Synchronize();
}

void Component::Destroy() {
    if (std::exchange(destroying_, true)) return;
    // With `destroying_` set this takes the disabling path, so an enabled component gets
    // OnDisabled before OnDestroyed.
    Synchronize();
    if (created_) Call(&Component::OnDestroyed);
    StopAllRoutines();
    MarkDead();
    Scene::Bury(Pin());
    std::erase_if(object_->components_, [this](const auto& component) { return component.get() == this; });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component that is being created is about to be enabled, so its routines may run already.
    const auto can_run = [this] { return created_ && switched_on_ && !destroying_ && object_->IsActive(); };
    if (!can_run()) return {};

    // The count shows a stop even if the component is enabled again by now: switching off and on
    // takes it from 3 to 4, and the new routine is stopped.
    const uint32_t stops = stops_;
    RoutineHandle handle = routines::Start(std::move(routine));
    if (stops != stops_ || !can_run()) handle.Stop();  // by its own first stretch, before we had the handle
    std::erase_if(routines_, [](const RoutineHandle& other) { return !other.IsRunning(); });
    routines_.push_back(handle);
    return handle;
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(seconds, std::move(call)));
}

void Component::StopAllRoutines() {
    ++stops_;
    for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Synchronize() {
    if (!created_ && !destroying_ && object_->IsActive()) {
        // Set before the hook, so that a Synchronize from inside OnCreated doesn't create it
        // twice.
        created_ = true;
        Scene::Enlist(Share(*this));
        Call(&Component::OnCreated);
    }
    const bool enabled = created_ && switched_on_ && !destroying_ && object_->IsActive();
    if (!enabled) StopAllRoutines();
    if (std::exchange(enabled_, enabled) == enabled) return;

    for (WhileEnabled* member : while_enabled_) enabled ? member->Attach() : member->Detach();
    if (enabled && !activated_) Scene::AwaitActivation(Share(*this));
    Call(enabled ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::ActivateFirst() {
    if (enabled_ && !std::exchange(activated_, true)) Call(&Component::OnFirstActivated);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception&) {
        LogCurrentException(ClassName());
    }
}

}  // namespace vesk
