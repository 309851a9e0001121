/*
 * Keeps the object tree: who owns whom, where things are and what is active. Parents own their
 * children by shared pointer, and children point back plainly. A new child, a move or a switch
 * takes two steps: UpdateActive settles the flags of the whole subtree, then SynchronizeComponents
 * runs the hooks, which so start from flags that agree. Places are stored relative to the parent
 * and worked out on demand.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace vesk {

SceneObject& SceneObject::Create(std::string name, const Builder& build) {
    return Scene::Root().AddChild(std::move(name), build);
}

SceneObject& SceneObject::AddChild(std::string name, const Builder& build) {
    const auto child = std::make_shared<SceneObject>();
    child->Name = std::move(name);
    child->Layer = Layer;
    child->parent_ = this;
    child->building_ = true;
    // Held inactive while the builder runs, so the components it adds are attached but not yet
    // created.
    child->active_ = false;
    children_.push_back(child);

    try {
        if (build) build(*child);
    } catch (...) {
        child->Destroy();
        throw;
    }
    // Under a parent that is being destroyed the child is dead on return, but the graveyard holds
    // it, so the reference is good until FreeDead.
    if (destroying_) child->Destroy();
    child->building_ = false;
    child->UpdateActive();
    child->SynchronizeComponents();
    return *child;
}

Vec3 SceneObject::Position() const {
    return parent_ ? parent_->ToWorld(LocalPosition) : LocalPosition;
}

void SceneObject::SetPosition(Vec3 position) {
    LocalPosition = parent_ ? parent_->ToLocal(position) : position;
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * LocalRotation : LocalRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    LocalRotation = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
}

Vec3 SceneObject::Scale() const {
    return parent_ ? parent_->Scale() * LocalScale : LocalScale;
}

Vec3 SceneObject::ToWorld(Vec3 local) const {
    // Scale, then turn, then shift, from here up to the root. Unturned, a point at 1 in a top
    // object of scale 2 at 5 comes out at 1 * 2 + 5 = 7.
    for (const SceneObject* object = this; object; object = object->parent_) {
        local *= object->LocalScale;
        if (object->LocalRotation != kNoRotation) local = object->LocalRotation * local;
        local += object->LocalPosition;
    }
    return local;
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
    // Undoes ToWorld from the root down: in that example 7 becomes (7 - 5) / 2 = 1.
    const Vec3 in_parent = parent_ ? parent_->ToLocal(world) : world;
    return glm::inverse(LocalRotation) * (in_parent - LocalPosition) / LocalScale;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = &Scene::Root();
    if (destroying_ || parent == parent_) return;
    if (parent->destroying_) return Destroy();
    for (const SceneObject* above = parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("an object can't be put below itself");
    }
    // Joins the new list before leaving the old, so an owner holds it throughout. Detach clears
    // `parent_`, which is why that is set afterwards.
    parent->children_.push_back(Share(*this));
    Detach();
    parent_ = parent;
    UpdateActive();
    SynchronizeComponents();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (SceneObject* found = child->Name == name ? child.get() : child->Find(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool switched_on) {
    if (std::exchange(switched_on_, switched_on) == switched_on) return;
    UpdateActive();
    SynchronizeComponents();
}

void SceneObject::MakePersistent() {
    persistent_ = true;
    // Scene::Replace looks for `persistent_` just on the root's direct children, so the object has
    // to be one.
    SetParent(nullptr);
}

void SceneObject::Destroy() {
    if (std::exchange(destroying_, true)) return;
    Scene::Bury(Pin());
    // A copy, as Component::Destroy takes the component out of `components_`.
    for (const auto& component : std::vector(components_)) component->Destroy();
    // Last first: each then comes off the end of the list.
    const auto children = children_;
    std::for_each(children.rbegin(), children.rend(), [](const auto& child) { child->Destroy(); });
    active_ = false;
    MarkDead();
    // Stores the world position while the parent is still known, so Position() goes on giving it
    // after Detach: 1 under an unscaled parent at 5 is kept as 6.
    LocalPosition = Position();
    Detach();
}

void SceneObject::ActivateNow() {
    for (const auto& component : std::vector(components_)) component->ActivateFirst();
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    component->object_ = Share(*this);
    components_.push_back(component);
    destroying_ ? component->Destroy() : component->Synchronize();
}

void SceneObject::Detach() {
    if (!parent_) return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto self =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& other) { return other.get() == this; });
    // The base of a reverse iterator lies one element after it, so it is stepped on first to make
    // erase hit this object.
    siblings.erase(std::next(self).base());
}

void SceneObject::UpdateActive() {
    active_ = switched_on_ && !building_ && !IsDead() && (!parent_ || parent_->active_);
    for (const auto& child : children_) child->UpdateActive();
}

void SceneObject::SynchronizeComponents() {
    // Hooks may change the tree, so the components are listed first. What they destroy lasts until the frame ends.
    for (Component* component : GetAllBelow<Component>()) component->Synchronize();
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->VisitComponents(visit);
}

}  // namespace vesk
