#pragma once

#include <deque>
#include <limits>

#include "engine/binding/data_context.h"
#include "engine/binding/list.h"

namespace vesk {

/// Keeps one child object for each row of a list, with the row as its data context: avatars, battle units, floating
/// numbers. `build` adds the new object's components.
///
/// A list that a server can fill in one go names how many objects it may build a frame: the rest wait, in the order of
/// their rows' arrival, and are built over the frames that follow. Otherwise each row has its object at once.
class ObjectList final : public Component {
public:
    static constexpr size_t kAllAtOnce = std::numeric_limits<size_t>::max();

    ObjectList(ListBase& list, std::function<void(SceneObject&)> build, size_t most_a_frame = kAllAtOnce)
        : list_(list), build_(std::move(build)), most_a_frame_(most_a_frame) {}

    /// None while the row waits for its object, and for a row that is not in the list.
    SceneObject* ObjectOf(const Bindable& row) const;
    /// The rows that wait for their objects.
    size_t Waiting() const;

private:
    struct Entry {
        std::shared_ptr<Bindable> row;
        Handle<SceneObject> object;
        size_t places = 0;  ///< in the list, where a row stands in it more than once
        bool waiting = true;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void OnChanged(ListChange change);
    bool Insert(size_t index);
    bool Remove(size_t index);
    void Reconcile();
    void Enter(std::shared_ptr<Bindable> row);
    void Build();
    void Spawn(const Bindable* row);

    ListBase& list_;
    std::function<void(SceneObject&)> build_;
    const size_t most_a_frame_;
    /// The rows in the list's order, as this has heard of them, so that a removal tells which one went.
    std::vector<const Bindable*> order_;
    /// One for each row of the list, built or waiting.
    std::unordered_map<const Bindable*, Entry> entries_;
    /// In order of arrival. A row that has gone since is passed over.
    std::deque<const Bindable*> waiting_;
    size_t built_ = 0;  ///< since the last update
};

}  // namespace vesk
