/*
 * Keeps one scene object for each distinct row of a list, built a limited number at a time. A list
 * change updates order_ and entries_ at once, by Insert or Remove when the list agrees with them
 * and by Reconcile otherwise. New rows queue in waiting_, from which Build spawns their objects;
 * rows that leave have theirs destroyed.
 */
#include "engine/binding/object_list.h"

namespace vesk {

SceneObject* ObjectList::ObjectOf(const Bindable& row) const {
    const auto found = entries_.find(&row);
    return found == entries_.end() ? nullptr : found->second.object.Get();
}

size_t ObjectList::Waiting() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry.second.waiting; });
}

void ObjectList::OnCreated() {
    list_.Changed.Listen(this, &ObjectList::OnChanged);
    Reconcile();
    Build();
}

void ObjectList::OnUpdate() {
    // The count restarts only here, so several list changes between two updates share one
    // allowance of most_a_frame_.
    built_ = 0;
    Build();
}

void ObjectList::OnChanged(ListChange change) {
    if (IsDead()) return;
    // An earlier listener may have changed the list again, so the short ways are taken only when the list agrees.
    const bool followed = (change.kind == ListChange::Kind::Inserted && Insert(change.index)) ||
                          (change.kind == ListChange::Kind::Removed && Remove(change.index));
    if (!followed) Reconcile();
    Build();
}

bool ObjectList::Insert(size_t index) {
    // With 5 rows in order_ and 7 in the list, more than this insertion has happened, and the
    // caller reconciles instead.
    if (list_.Count() != order_.size() + 1 || index >= list_.Count()) return false;
    std::shared_ptr<Bindable> row = list_.RowAt(index);
    order_.insert(order_.begin() + static_cast<ptrdiff_t>(index), row.get());
    Enter(std::move(row));
    return true;
}

bool ObjectList::Remove(size_t index) {
    if (list_.Count() + 1 != order_.size() || index >= order_.size()) return false;
    const auto leaving = entries_.find(order_[index]);
    order_.erase(order_.begin() + static_cast<ptrdiff_t>(index));
    // A row listed twice has two places, and its object goes only with the second.
    if (leaving != entries_.end() && --leaving->second.places == 0) {
        if (leaving->second.object) leaving->second.object->Destroy();
        entries_.erase(leaving);
    }
    // The row that moved into the gap must match the list's; if not, the caller reconciles.
    return index == order_.size() || list_.RowAt(index).get() == order_[index];
}

void ObjectList::Reconcile() {
    auto leaving = std::exchange(entries_, {});
    order_.clear();
    for (size_t i = 0; i < list_.Count(); ++i) {
        std::shared_ptr<Bindable> row = list_.RowAt(i);
        order_.push_back(row.get());
        // A row met a second time has already left the old map, so Enter just adds a place to its
        // entry.
        if (auto kept = leaving.extract(row.get())) {
            kept.mapped().places = 0;
            entries_.insert(std::move(kept));
        }
        Enter(std::move(row));
    }
    for (const auto& [row, entry] : leaving) {
        if (entry.object) entry.object->Destroy();
    }
}

void ObjectList::Enter(std::shared_ptr<Bindable> row) {
    const Bindable* const key = row.get();
    const auto [entry, arrived] = entries_.try_emplace(key, Entry{std::move(row), nullptr});
    ++entry->second.places;
    if (arrived) waiting_.push_back(key);
}

void ObjectList::Build() {
    while (built_ < most_a_frame_ && !waiting_.empty() && !IsDead()) {
        const Bindable* const row = waiting_.front();
        waiting_.pop_front();
        const auto entry = entries_.find(row);
        // Keys stay queued when their row leaves, and a row that comes back is queued twice; such
        // leftovers are skipped without using up the allowance.
        if (entry == entries_.end() || !entry->second.waiting) continue;
        Spawn(row);
        ++built_;
    }
}

void ObjectList::Spawn(const Bindable* row) {
    Object().AddChild(Object().Name + " item", [&](SceneObject& object) {
        // Found again, since what an object does as it is made may change the list.
        const auto entry = entries_.find(row);
        if (entry == entries_.end()) return object.Destroy();
        entry->second.object = object;
        entry->second.waiting = false;
        // Added before build_ runs, so that what it adds finds this row as its source.
        object.Add<DataContext>(entry->second.row);
        build_(object);
    });
}

}  // namespace vesk
