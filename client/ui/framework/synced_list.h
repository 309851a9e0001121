#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/binding/list.h"
#include "engine/binding/property.h"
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
/// badge, belong to the screen.
template <class Row, class Record>
class SyncedList {
public:
    struct Traits {
        std::function<std::shared_ptr<Row>(const Record&)> make;
        std::function<void(Row&, const Record&)> apply;
        std::function<ObjectId(const Row&)> row_key;
        std::function<ObjectId(const Record&)> record_key;
    };

    SyncedList(ObservableList<Row>& rows, SyncedListOptions options, Traits traits,
               Property<int32_t>* counter = nullptr, Property<bool>* badge = nullptr)
        : rows_(rows), options_(options), traits_(std::move(traits)), counter_(counter), badge_(badge) {}

    ObservableList<Row>& Rows() const { return rows_; }

    /// The first row of the key, in list order.
    std::shared_ptr<Row> Find(const ObjectId& key) const {
        return rows_.Find([&](const Row& row) { return traits_.row_key(row) == key; });
    }

    /// A full refresh of several lists at once, each with its own records: if any list is missing, nothing changes;
    /// otherwise all are emptied before any is filled, so that no record outlives the refresh in the wrong list.
    using Served = std::pair<SyncedList*, const std::optional<std::vector<Record>>*>;
    static bool RefreshTogether(std::initializer_list<Served> lists) {
        for (const auto& [list, records] : lists) {
            if (!records->has_value()) return false;
        }
        for (const auto& [list, records] : lists) list->rows_.Clear();
        for (const auto& [list, records] : lists) list->Fill(**records);
        return true;
    }
    /// The same for a list that a push serves alone.
    bool Refresh(const std::optional<std::vector<Record>>& records) {
        if (!records) return false;
        rows_.Clear();
        Fill(*records);
        return true;
    }

    /// Null, for a missing nested record, changes nothing. True if a row was appended.
    bool Add(const Record* record) {
        if (!record) return false;
        if (const auto listed = Find(traits_.record_key(*record))) {
            if (options_.duplicate == SyncedDuplicate::Refresh) traits_.apply(*listed, *record);
            return false;
        }
        rows_.Add(traits_.make(*record));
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
        if (const auto listed = Find(key)) rows_.Remove(*listed);
        Recount();
    }

private:
    void Fill(const std::vector<Record>& records) {
        rows_.Batch([&] {
            for (const Record& record : records) rows_.Add(traits_.make(record));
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
};

}  // namespace vesk
