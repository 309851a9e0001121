#pragma once

#include "engine/scene/scene_object.h"

namespace vesk {

/// The tree of objects. `Assets::LoadScene` replaces what is in it.
class Scene {
public:
    /// Empty before the first load.
    static const std::string& Name();
    static SceneObject& Root();

    /// Gives every component that is waiting for it its first activation. Whoever hands outside news to components
    /// calls this first, so that a screen's start never wipes what the news has filled in.
    static void ActivatePending();

    /// Destroys all but the persistent objects and builds the new scene.
    static void Replace(std::string name, const SceneObject::Builder& build);

    /// The objects and components that have not been destroyed.
    static size_t ObjectCount();
    static size_t ComponentCount();

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    static void Enlist(std::shared_ptr<Component> component);
    static void AwaitActivation(std::shared_ptr<Component> component);
    /// Keeps something dead from being freed before the frame has ended.
    static void Bury(std::shared_ptr<const Owner> dead);
    static void Update();
    static void LateUpdate();
    static void CallAll(void (Component::*hook)());
    static void FreeDead();
    static void Clear();
};

}  // namespace vesk
