#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vesk {

/// A node of the scene: a name, a place and components. Keep one in a `Handle`; a plain pointer or reference is good
/// until the end of the frame.
class SceneObject final : public Owner {
public:
    /// Adds an object's components and children. None of them is created until it has returned.
    using Builder = std::function<void(SceneObject&)>;

    /// At the top of the current scene.
    static SceneObject& Create(std::string name, const Builder& build = {});
    SceneObject& AddChild(std::string name, const Builder& build = {});

    std::string Name;
    /// 0 to 31. Cameras and rays choose by it; a new child takes its parent's.
    int Layer = 0;

    Vec3 LocalPosition{0};
    Quat LocalRotation = kNoRotation;
    Vec3 LocalScale{1};

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Scale() const;
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;

    SceneObject* Parent() const { return parent_; }
    /// Keeps the local place. Null moves it to the top of the scene.
    void SetParent(SceneObject* parent);
    /// A copy, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// The first of that name anywhere below, depth first.
    SceneObject* Find(std::string_view name) const;

    /// Switched on, like all above it.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return switched_on_; }
    void SetActive(bool switched_on);
    /// Moves it to the top of the scene, where scene loads leave it alone.
    void MakePersistent();
    /// With its components and children. They are dead at once, and freed when nothing uses them.
    void Destroy();
    /// Gives its components their first activation now, if they are still waiting for it.
    void ActivateNow();

    /// On an active object the component is created and enabled at once, and first activated a little later.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest above that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this object and all below, active or not.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> all;
        VisitComponents([&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

private:
    friend class Component;
    friend class Scene;

    void Attach(const std::shared_ptr<Component>& component);
    void Detach();
    void UpdateActive();
    void SynchronizeComponents();
    void VisitComponents(const std::function<void(Component&)>& visit) const;

    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool switched_on_ = true;
    bool building_ = false;
    bool active_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
};

}  // namespace vesk
