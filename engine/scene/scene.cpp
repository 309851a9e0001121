/*
 * Holds the object tree and the lists that carry components through a frame. A component enters
 * `components` on creation and the activation queue when it is enabled but not yet activated.
 * Update and LateUpdate empty the queue, call the hook on the ready components, then activate what
 * the hooks brought in. The dead stay in the graveyard until FreeDead, which keeps plain pointers
 * to them good while hooks run.
 */
#include "engine/scene/scene.h"

#include <deque>

namespace vesk {
namespace {

std::string scene_name;
std::shared_ptr<SceneObject> root;
std::vector<std::shared_ptr<Component>> components;  // in the order of their creation
std::deque<std::shared_ptr<Component>> awaiting_activation;
std::vector<std::shared_ptr<const Owner>> graveyard;

size_t CountBelow(const SceneObject& object) {
    size_t count = 0;
    for (const SceneObject* child : object.Children()) count += 1 + CountBelow(*child);
    return count;
}

}  // namespace

const std::string& Scene::Name() {
    return scene_name;
}

SceneObject& Scene::Root() {
    if (!root) root = std::make_shared<SceneObject>();
    return *root;
}

void Scene::ActivatePending() {
    while (!awaiting_activation.empty()) {
        // Taken out before its hook runs, since the hook may queue more; the loop goes on until
        // those are done too.
        const auto component = std::move(awaiting_activation.front());
        awaiting_activation.pop_front();
        component->ActivateFirst();
    }
}

void Scene::Replace(std::string name, const SceneObject::Builder& build) {
    for (SceneObject* object : Root().Children()) {
        if (!object->persistent_) object->Destroy();
    }
    scene_name = std::move(name);
    SceneObject::Create(scene_name, build);
}

size_t Scene::ObjectCount() {
    return CountBelow(Root());
}

size_t Scene::ComponentCount() {
    return Root().GetAllBelow<Component>().size();
}

void Scene::Enlist(std::shared_ptr<Component> component) {
    components.push_back(std::move(component));
}

void Scene::AwaitActivation(std::shared_ptr<Component> component) {
    awaiting_activation.push_back(std::move(component));
}

void Scene::Bury(std::shared_ptr<const Owner> dead) {
    graveyard.push_back(std::move(dead));
}

void Scene::Update() {
    CallAll(&Component::OnUpdate);
}

void Scene::LateUpdate() {
    CallAll(&Component::OnLateUpdate);
}

void Scene::CallAll(void (Component::*hook)()) {
    ActivatePending();
    // The count is taken once, so components created by a hook wait for the next call. An index
    // stays valid when the list grows, where an iterator might not.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.enabled_ && component.activated_) component.Call(hook);
    }
    ActivatePending();
}

void Scene::FreeDead() {
    if (graveyard.empty()) return;
    std::erase_if(components, [](const auto& component) { return component->IsDead(); });
    // The list is swapped out before its contents are freed, so a destructor that buries something
    // adds to a fresh one.
    std::exchange(graveyard, {});
}

void Scene::Clear() {
    // Newest first, so that the managers which everything else uses go last.
    while (!Root().children_.empty()) root->children_.back()->Destroy();
    awaiting_activation.clear();
    FreeDead();
    scene_name.clear();
}

}  // namespace vesk
