#include "engine/binding/object_list.h"

namespace vesk {

SceneObject* ObjectList::ObjectOf(const Bindable& row) const {
    const auto found = entries_.find(&row);
    return found == entries_.end() ? nullptr : found->second.object.Get();
}

void ObjectList::OnCreated() {
    list_.Changed.Listen(this, &ObjectList::OnChanged);
    Reconcile();
}

void ObjectList::OnChanged(ListChange change) {
    if (IsDead()) return;
    // An earlier listener may have changed the list again, so the short way is taken only when the counts agree.
    if (change.kind == ListChange::Kind::Inserted && list_.Count() == entries_.size() + 1 &&
        change.index < list_.Count()) {
        Spawn(list_.RowAt(change.index));
    } else {
        Reconcile();
    }
}

void ObjectList::Reconcile() {
    std::vector<std::shared_ptr<Bindable>> rows;
    auto leaving = std::exchange(entries_, {});
    for (size_t i = 0; i < list_.Count(); ++i) {
        rows.push_back(list_.RowAt(i));
        entries_.insert(leaving.extract(rows.back().get()));
    }
    for (const auto& [row, entry] : leaving) {
        if (entry.object) entry.object->Destroy();
    }
    for (const auto& row : rows) Spawn(row);
}

void ObjectList::Spawn(const std::shared_ptr<Bindable>& row) {
    if (entries_.contains(row.get())) return;
    Object().AddChild(Object().Name + " item", [&](SceneObject& object) {
        entries_[row.get()] = {row, object};
        object.Add<DataContext>(row);
        build_(object);
    });
}

}  // namespace vesk
