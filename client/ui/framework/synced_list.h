#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/binding/list.h"
#include "engine/binding/property.h"
#include "foundation/log/log.h"
#include "foundation/wire/value.h"
#include "shared/model/object_id.h"

namespace vesk {

/// A list of rows that the server owns and keeps in step with four pushes: a full refresh, an add, an update and a
/// delete, each keyed by the record's `ObjectId`. Rows keep the order of arrival; nothing is sorted here.
///
/// Where the record lies is a matter of the push's declaration: either the push is the record (it derives from it),
/// or it nests the record as an optional `Entry` under key 1. `RecordIn` finds it either way.
enum class SyncedDuplicate : uint8_t {
    Keep,     ///< an add for a key that is listed changes nothing
    Refresh,  ///< the listed row takes the added record's values
};

enum class SyncedTally : uint8_t {
    None,
    Counter,  ///< an integer that equals the row count
    Badge,    ///< a flag that an add which appends raises
};

struct SyncedListOptions {
    SyncedDuplicate duplicate = SyncedDuplicate::Keep;
    SyncedTally tally = SyncedTally::None;
    /// The most rows that the list holds: a refresh keeps the first of its records, and an add to a full list is
    /// left out. Either cut is logged once.
    size_t most = kMostOutsideRows;
};

/// The record that a push carries, or null where a nested record is missing.
template <class Record, class Push>
const Record* RecordIn(const Push& push) {
    if constexpr (std::derived_from<Push, Record>) {
        return &push;
    } else {
        return push.Entry ? &*push.Entry : nullptr;
    }
}

/// `Row` is made from a `Record` and takes a later one's values; both yield their key. The list, and the counter or
/// badge, belong to the screen. Rows are found by key through an index, which is made anew if someone else changed
/// the list. With a `refill`, a full refresh shows its records in the rows that are listed, in their order, and
/// makes rows only for the records beyond them, so that a view keeps its delegates; only rows that nobody holds for
/// their record may be refilled so.
template <class Row, class Record>
class SyncedList {
public:
    struct Traits {
        std::function<std::shared_ptr<Row>(const Record&)> make;
        std::function<void(Row&, const Record&)> apply;
        std::function<ObjectId(const Row&)> row_key;
        std::function<ObjectId(const Record&)> record_key;
        /// Makes a listed row show another record, as a row made of it would. None: a refresh makes every row anew.
        std::function<void(Row&, const Record&)> refill = {};
    };

    SyncedList(ObservableList<Row>& rows, SyncedListOptions options, Traits traits,
               Property<int32_t>* counter = nullptr, Property<bool>* badge = nullptr)
        : rows_(rows), options_(options), traits_(std::move(traits)), counter_(counter), badge_(badge) {}

    ObservableList<Row>& Rows() const { return rows_; }

    /// The first row of the key, in list order.
    std::shared_ptr<Row> Find(const ObjectId& key) const {
        const Index& index = Indexed();
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second.front();
    }

    /// A full refresh of several lists at once, each with its own records: if any list is missing, nothing changes;
    /// otherwise all are emptied before any is filled, so that no record outlives the refresh in the wrong list.
    using Served = std::pair<SyncedList*, const std::optional<std::vector<Record>>*>;
    static bool RefreshTogether(std::initializer_list<Served> lists) {
        for (const auto& [list, records] : lists) {
            if (!records->has_value()) return false;
        }
        for (const auto& [list, records] : lists) list->Empty();
        for (const auto& [list, records] : lists) list->Fill(**records);
        return true;
    }
    /// The same for a list that a push serves alone.
    bool Refresh(const std::optional<std::vector<Record>>& records) {
        if (!records) return false;
        Empty();
        Fill(*records);
        return true;
    }

    /// Null, for a missing nested record, changes nothing. True if a row was appended.
    bool Add(const Record* record) {
        if (!record) return false;
        const ObjectId key = traits_.record_key(*record);
        if (const auto listed = Find(key)) {
            if (options_.duplicate == SyncedDuplicate::Refresh) traits_.apply(*listed, *record);
            return false;
        }
        if (rows_.size() >= options_.most) {
            if (!cut_told_) LogWarning("{0}: more than {1} rows, so added ones are left out", Name(), options_.most);
            cut_told_ = true;
            return false;
        }
        Append(traits_.make(*record));
        if (options_.tally == SyncedTally::Counter) Recount();
        if (options_.tally == SyncedTally::Badge && badge_) *badge_ = true;
        return true;
    }

    /// The listed row of the key takes the record's values in place; none is made. Gives the row, if any.
    std::shared_ptr<Row> Update(const Record* record) {
        if (!record) return nullptr;
        const auto listed = Find(traits_.record_key(*record));
        if (listed) traits_.apply(*listed, *record);
        Recount();
        return listed;
    }

    void Delete(const ObjectId& key) {
        if (const auto listed = Find(key)) {
            std::vector<std::shared_ptr<Row>>& twins = index_[key];
            twins.erase(twins.begin());
            if (twins.empty()) index_.erase(key);
            rows_.Remove(*listed);
            indexed_at_ = rows_.Changes();
        }
        Recount();
    }

private:
    /// The rows of each key, in list order.
    using Index = std::unordered_map<ObjectId, std::vector<std::shared_ptr<Row>>>;

    std::string_view Name() const { return rows_.MemberName(); }
    const Index& Indexed() const {
        if (indexed_at_ != rows_.Changes()) {
            index_.clear();
            for (const auto& row : rows_) index_[traits_.row_key(*row)].push_back(row);
            indexed_at_ = rows_.Changes();
        }
        return index_;
    }
    void Append(std::shared_ptr<Row> row) {
        Indexed();
        index_[traits_.row_key(*row)].push_back(row);
        rows_.Add(std::move(row));
        indexed_at_ = rows_.Changes();
    }
    /// Before a refresh: no record of the list is listed any more, though rows to refill stay.
    void Empty() {
        if (!traits_.refill) rows_.Clear();
        index_.clear();
        indexed_at_ = ~uint64_t{0};
        cut_told_ = false;
    }
    void Fill(const std::vector<Record>& records) {
        const size_t kept = std::min(records.size(), options_.most);
        if (kept < records.size()) {
            LogWarning("{0}: {1} rows came, of which the first {2} are kept", Name(), records.size(), kept);
        }
        rows_.Batch([&] {
            const size_t refilled = std::min(rows_.size(), kept);
            for (size_t i = 0; i < refilled; ++i) traits_.refill(*rows_[i], records[i]);
            while (rows_.size() > kept) rows_.RemoveAt(rows_.size() - 1);
            for (size_t i = refilled; i < kept; ++i) Append(traits_.make(records[i]));
        });
        Recount();
    }
    void Recount() {
        if (options_.tally == SyncedTally::Counter && counter_) {
            *counter_ = static_cast<int32_t>(std::min<size_t>(rows_.size(), INT32_MAX));
        }
    }

    ObservableList<Row>& rows_;
    SyncedListOptions options_;
    Traits traits_;
    Property<int32_t>* counter_;
    Property<bool>* badge_;
    mutable Index index_;
    /// The list's count of changes when the index was last right.
    mutable uint64_t indexed_at_ = ~uint64_t{0};
    bool cut_told_ = false;
};

}  // namespace vesk
