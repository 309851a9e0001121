#pragma once

#include "engine/binding/bindable.h"
#include "engine/routines/routine.h"

namespace vesk {

class Component;
class SceneObject;

/// A member of a component that is switched on and off with it, such as a push handler.
class WhileEnabled {
public:
    WhileEnabled(const WhileEnabled&) = delete;
    WhileEnabled& operator=(const WhileEnabled&) = delete;

protected:
    explicit WhileEnabled(Component* component);
    ~WhileEnabled() = default;

private:
    friend class Component;
    virtual void Attach() = 0;
    virtual void Detach() = 0;
};

/// A piece of behaviour on a scene object, added with `SceneObject::Add`. Its constructor can't use the object yet.
/// An error in a hook is logged and ends that call alone.
class Component : public Bindable {
public:
    /// Still safe to use when the component is dead.
    SceneObject& Object() const { return *object_; }

    /// Switched on, and on an active object.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool switched_on);
    /// Takes this component off its object. It is dead at once, and freed when nothing uses it.
    void Destroy();

    /// Runs the routine at once, up to its first wait. It ends when this component is disabled or destroyed, and does
    /// not start if it is.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `call` after so many scaled seconds, in the next frame at the earliest.
    RoutineHandle After(float seconds, std::function<void()> call);
    void StopAllRoutines();

protected:
    /// When its object is first active. The components that were built with it are all in place.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, after everything made with it was created, and before it is updated, shown or hears a push.
    virtual void OnFirstActivated() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    /// Only if it was created.
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class WhileEnabled;

    /// Runs the hooks that bring it in line with its own switch and its object's state.
    void Synchronize();
    void ActivateFirst();
    void Call(void (Component::*hook)());

    std::shared_ptr<SceneObject> object_;
    std::vector<WhileEnabled*> while_enabled_;
    std::vector<RoutineHandle> routines_;
    uint32_t stops_ = 0;
    bool switched_on_ = true;
    bool created_ = false;
    bool enabled_ = false;
    bool activated_ = false;
    bool destroying_ = false;
};

/// A component of which one is live at a time. `Instance` is the one made last, and absent once that is destroyed.
template <class T>
class Singleton : public Component {
public:
    static inline Handle<T> Instance;

protected:
    void OnCreated() override { Instance = static_cast<T*>(this); }
};

}  // namespace vesk
