#pragma once

#include "engine/binding/data_context.h"
#include "engine/binding/list.h"

namespace vesk {

/// Keeps one child object for each row of a list, with the row as its data context: avatars, battle units, floating
/// numbers. `build` adds the new object's components.
class ObjectList final : public Component {
public:
    ObjectList(ListBase& list, std::function<void(SceneObject&)> build) : list_(list), build_(std::move(build)) {}

    SceneObject* ObjectOf(const Bindable& row) const;

private:
    struct Entry {
        std::shared_ptr<Bindable> row;
        Handle<SceneObject> object;
    };

    void OnCreated() override;
    void OnChanged(ListChange change);
    void Reconcile();
    void Spawn(const std::shared_ptr<Bindable>& row);

    ListBase& list_;
    std::function<void(SceneObject&)> build_;
    std::unordered_map<const Bindable*, Entry> entries_;
};

}  // namespace vesk
