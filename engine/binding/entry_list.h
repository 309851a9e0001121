#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/binding/list.h"

namespace vesk {

/// A list of plain entries whose rows are made only when something asks for one, as a layout does for the rows that it
/// shows. So a list of a hundred thousand entries costs a frame what its rows in view cost, and holds no more than its
/// entries and those rows: `EntryList<Offer, ItemViewModel> Items{this, "Items", [this](const Offer& offer) {…}};`
///
/// A row that someone holds (a selection, a delegate) stays the row of its entry. Of the others, the list keeps those
/// that it made last, and may make one anew when it is asked again: so a row shows only what its entry, and its
/// screen, can tell it again. A change to an entry reaches its row through `Update`.
///
/// A list given a `Refill` keeps its made rows through new entries instead, each showing the entry now in its place,
/// so that a view keeps its delegates and redraws only what differs. A row that its screen holds for its entry, such
/// as the one chosen, is refused by the refill: it leaves the list as it is, and a row is made anew in its place.
template <class Entry, class Row>
class EntryList final : public ListBase {
public:
    using RowPointer = std::shared_ptr<Row>;
    using Maker = std::function<RowPointer(const Entry&)>;
    /// Brings a row made of another entry up to the one given, or gives false to leave it as it is.
    using Refill = std::function<bool(Row&, const Entry&)>;
    /// How many of the rows that it made last the list holds: more than any view shows at once.
    static constexpr size_t kKeptRows = 256;

    EntryList(MemberHolder holder, const char* name, Maker make, Refill refill = {})
        : ListBase(holder, name), make_(std::move(make)), refill_(std::move(refill)) {}

    size_t Count() const override { return entries_.size(); }
    std::shared_ptr<Bindable> RowAt(size_t index) const override { return (*this)[index]; }
    bool MakesRowsOnDemand() const override { return true; }
    std::shared_ptr<Bindable> MadeAt(size_t index) const override { return Made(index); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    /// The row of an entry, made now if it has to be. Throws if there is no such entry.
    RowPointer operator[](size_t index) const {
        if (RowPointer made = Made(index)) return Keep(made);
        RowPointer row = make_(entries_.at(index));
        if (made_.size() >= drop_at_) {
            // Rows held elsewhere stay in the map, so it waits to be twice as full before it looks again.
            std::erase_if(made_, [](const auto& made) { return made.second.expired(); });
            drop_at_ = std::max(2 * kKeptRows, 2 * made_.size());
        }
        made_[index] = row;
        return Keep(row);
    }
    /// The row of an entry if it has been made and is still held, or none.
    RowPointer Made(size_t index) const {
        const auto found = made_.find(index);
        return found == made_.end() ? nullptr : found->second.lock();
    }
    /// Calls `each(size_t index, Row&)` for every row that is made and held, in no order: they are all that can be
    /// seen.
    template <class Each>
    void ForEachMade(Each each) const {
        for (const auto& [index, weak] : made_) {
            if (const RowPointer row = weak.lock()) each(index, *row);
        }
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    /// The first entry for which `matches(const Entry&)` holds.
    template <class Predicate>
    std::optional<size_t> FindEntry(Predicate matches) const {
        const auto found = std::ranges::find_if(entries_, matches);
        return found == entries_.end() ? std::nullopt : std::optional<size_t>(found - entries_.begin());
    }

    /// Changes an entry with `change(Entry&, Row*)`, which must bring its row, if one is made, up to date too.
    template <class Change>
    void Update(size_t index, Change change) {
        if (index >= entries_.size()) return;
        const RowPointer row = Made(index);
        change(entries_[index], row.get());
    }

    /// New entries, as one change. The rows of the old ones leave the list, though those that are held live on; a list
    /// with a refill keeps those that it refills.
    void Assign(std::vector<Entry> entries) {
        entries_.swap(entries);
        if (refill_) {
            // Walked from a copy: a refill tells of its changes, and whoever hears may ask the list for rows.
            std::vector<std::pair<size_t, RowPointer>> rows;
            for (const auto& [index, weak] : made_) {
                if (RowPointer row = weak.lock(); row && index < entries_.size())
                    rows.emplace_back(index, std::move(row));
            }
            made_.clear();
            for (auto& [index, row] : rows) {
                if (refill_(*row, entries_[index])) made_.emplace(index, row);
            }
            // The rows kept alive but no longer made of an entry go as they are replaced there.
        } else {
            made_.clear();
            kept_.clear();
            drop_at_ = 2 * kKeptRows;
        }
        next_kept_ = 0;
        Announce({ListChange::Kind::Reset});
    }
    void Clear() { Assign({}); }
    /// One entry more, at the end.
    void Append(Entry entry) {
        entries_.push_back(std::move(entry));
        Announce({ListChange::Kind::Inserted, entries_.size() - 1});
    }
    /// The rows after it move up with their entries.
    void RemoveAt(size_t index) {
        if (index >= entries_.size()) return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        std::unordered_map<size_t, std::weak_ptr<Row>> made;
        for (auto& [at, row] : made_) {
            if (at != index) made.emplace(at > index ? at - 1 : at, std::move(row));
        }
        made_.swap(made);
        Announce({ListChange::Kind::Removed, index});
    }

private:
    const RowPointer& Keep(const RowPointer& row) const {
        if (kept_.size() < kKeptRows) {
            kept_.push_back(row);
        } else if (std::ranges::find(kept_, row) == kept_.end()) {
            kept_[next_kept_++ % kKeptRows] = row;
        }
        return row;
    }

    Maker make_;
    Refill refill_;
    std::vector<Entry> entries_;
    mutable std::unordered_map<size_t, std::weak_ptr<Row>> made_;
    mutable std::vector<RowPointer> kept_;
    mutable size_t next_kept_ = 0;
    mutable size_t drop_at_ = 2 * kKeptRows;
};

}  // namespace vesk
