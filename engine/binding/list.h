#pragma once

#include <algorithm>

#include "engine/binding/bindable.h"

namespace vesk {

struct ListChange {
    enum class Kind { Inserted, Removed, Reset };
    Kind kind;
    size_t index = 0;  ///< of the one row that was inserted or removed
};

/// An observable list, as those see it that don't know its rows' type.
class ListBase : public BoundMember {
public:
    /// Raised after the change.
    Signal<ListChange> Changed;

    virtual size_t Count() const = 0;
    virtual std::shared_ptr<Bindable> RowAt(size_t index) const = 0;
    /// True for a list that makes a row only when it is asked for it: a view then asks only for the rows that it shows.
    virtual bool MakesRowsOnDemand() const { return false; }
    /// Of a list that makes its rows on demand: the row of the index if it is made and held, or none. So a view can
    /// tell which of the rows that it shows are still the list's.
    virtual std::shared_ptr<Bindable> MadeAt(size_t) const { return nullptr; }
    BoundValue Read() override { return this; }
    /// Counts every change, told or batched: whoever keeps something of the rows can tell whether it still holds.
    uint64_t Changes() const { return changes_; }

    /// Runs `changes` and tells of them all as one reset.
    void Batch(const std::function<void()>& changes);

protected:
    using BoundMember::BoundMember;
    ~ListBase() = default;
    void Announce(ListChange change);

private:
    int batches_ = 0;
    uint64_t changes_ = 0;
};

/// A list of shared rows that tells of its changes: `ObservableList<ItemViewModel> Items{this, "Items"};`
template <class T>
class ObservableList final : public ListBase {
public:
    using Row = std::shared_ptr<T>;

    ObservableList(MemberHolder holder, const char* name) : ListBase(holder, name) {}

    size_t Count() const override { return rows_.size(); }
    std::shared_ptr<Bindable> RowAt(size_t index) const override { return rows_.at(index); }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    /// Throws if there is no such row.
    const Row& operator[](size_t index) const { return rows_.at(index); }
    /// A copy, to walk while the list may change.
    std::vector<Row> Snapshot() const { return rows_; }

    /// The first row for which `matches(const T&)` holds, or none.
    template <class Predicate>
    Row Find(Predicate matches) const {
        const auto found = std::ranges::find_if(rows_, [&](const Row& row) { return matches(*row); });
        return found == rows_.end() ? nullptr : *found;
    }
    std::optional<size_t> IndexOf(const T& row) const {
        const auto found = std::ranges::find(rows_, &row, &Row::get);
        return found == rows_.end() ? std::nullopt : std::optional<size_t>(found - rows_.begin());
    }

    /// Makes a row and appends it.
    template <class... Arguments>
    Row Emplace(Arguments&&... arguments) {
        Row row = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Add(row);
        return row;
    }
    void Add(Row row) { Insert(rows_.size(), std::move(row)); }
    /// An index past the end appends.
    void Insert(size_t index, Row row) {
        index = std::min(index, rows_.size());
        rows_.insert(rows_.begin() + index, std::move(row));
        Announce({ListChange::Kind::Inserted, index});
    }

    void RemoveAt(size_t index) {
        if (index >= rows_.size()) return;
        const Row leaving = std::move(rows_[index]);
        rows_.erase(rows_.begin() + index);
        Announce({ListChange::Kind::Removed, index});
    }
    bool Remove(const T& row) {
        const std::optional<size_t> index = IndexOf(row);
        if (index) RemoveAt(*index);
        return index.has_value();
    }
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (const Row& row : Snapshot()) {
            if (matches(*row)) Remove(*row);
        }
    }

    void Clear() { Assign({}); }
    void Assign(std::vector<Row> rows) {
        rows_.swap(rows);
        Announce({ListChange::Kind::Reset});
    }
    /// Clears the list and lets `fill` add the new rows, as one change.
    void Rebuild(const std::function<void()>& fill) {
        Batch([&] {
            Clear();
            fill();
        });
    }
    /// Clears the list and lets `fill(record)` add the rows of each of the records, as one change. A list from
    /// outside comes already bounded, where its message was read: the list holds what it is given.
    template <class Records, class Fill>
    void Refill(const Records& records, Fill fill) {
        Rebuild([&] {
            for (const auto& record : records) fill(record);
        });
    }
    /// Stable. `before` takes two `const T&`.
    template <class Less>
    void Sort(Less before) {
        std::ranges::stable_sort(rows_, [&](const Row& a, const Row& b) { return before(*a, *b); });
        Announce({ListChange::Kind::Reset});
    }

private:
    std::vector<Row> rows_;
};

/// Another object's list or widget under a name of this one, such as a tab's lines that its screen holds:
/// `Borrowed lines_{this, "MessageList", screen.当前消息列表};`. What it names must outlive it.
class Borrowed final : public BoundMember {
public:
    template <class T>
        requires std::derived_from<T, ListBase> || (std::derived_from<T, Bindable> && std::derived_from<T, BoundMember>)
    Borrowed(MemberHolder holder, const char* name, T& member) : BoundMember(holder, name), member_(member) {}

    BoundValue Read() override { return member_.Read(); }

private:
    BoundMember& member_;
};

}  // namespace vesk
