/*
 * Checks how a synced list turns records into rows of an observable list and keeps a counter or a
 * badge in step with them. Traits say how to make a row, how to update it and how to read the key
 * on either side, while the options choose what a duplicate does, what is tallied and how many
 * rows may stay. Each test builds its own screen, applies records by Refresh, Add, Update or
 * Delete and reads the values back in order. The later tests cover reused rows, the bound, and
 * twins, which are rows that share a key.
 */
#include "client/ui/framework/synced_list.h"

#include <gtest/gtest.h>

#include "engine/binding/bindable.h"
#include "foundation/log/log.h"

namespace vesk {
namespace {

struct Entry {
    ObjectId Id;
    int32_t Value = 0;
};

struct Row : Bindable {
    ObjectId Key;
    Property<int32_t> Value{this, "Value"};
};

ObjectId IdOf(uint8_t last) {
    return ObjectId::FromNumber(last);
}

// The name given to a list is also how it appears in the log: the warning about a cut begins with
// "Rows".
struct Screen : Bindable {
    ObservableList<Row> Rows{this, "Rows"};
    ObservableList<Row> Others{this, "Others"};
    Property<int32_t> Amount{this, "Amount"};
    Property<bool> Fresh{this, "Fresh"};
};

// make and apply both copy the value, but only make sets the key, so an update never changes which
// record a row stands for. The two key readers must agree, or a record would not find its row.
SyncedList<Row, Entry>::Traits Traits() {
    return {.make =
                [](const Entry& entry) {
                    auto row = std::make_shared<Row>();
                    row->Key = entry.Id;
                    row->Value = entry.Value;
                    return row;
                },
            .apply = [](Row& row, const Entry& entry) { row.Value = entry.Value; },
            .row_key = [](const Row& row) { return row.Key; },
            .record_key = [](const Entry& entry) { return entry.Id; }};
}

std::vector<int32_t> Values(const ObservableList<Row>& rows) {
    std::vector<int32_t> values;
    for (const auto& row : rows) values.push_back(*row->Value);
    return values;
}

TEST(SyncedList, FollowsAddUpdateAndDeleteInArrivalOrder) {
    Screen screen;
    SyncedList<Row, Entry> list(screen.Rows, {.tally = SyncedTally::Counter}, Traits(), &screen.Amount);
    // Ids 1, 2 and 1 again give three rows, and the counter counts rows, not distinct ids.
    ASSERT_TRUE(list.Refresh(std::vector<Entry>{{IdOf(1), 10}, {IdOf(2), 20}, {IdOf(1), 11}}));
    EXPECT_EQ(Values(screen.Rows), (std::vector{10, 20, 11}));  // every record gives a row, even a twin
    EXPECT_EQ(*screen.Amount, 3);

    const Entry listed{IdOf(2), 99}, unlisted{IdOf(7), 70};
    EXPECT_FALSE(list.Add(&listed));  // kept: the row and the counter stay
    EXPECT_EQ(Values(screen.Rows), (std::vector{10, 20, 11}));
    EXPECT_EQ(list.Update(&unlisted), nullptr);  // makes no row
    EXPECT_EQ(screen.Rows.size(), 3u);
    EXPECT_TRUE(list.Add(&unlisted));
    EXPECT_EQ(*screen.Amount, 4);
    // Add left the value 20 alone for the same record, while Update writes 99 into the row.
    EXPECT_NE(list.Update(&listed), nullptr);
    EXPECT_EQ(Values(screen.Rows), (std::vector{10, 99, 11, 70}));

    list.Delete(IdOf(1));  // only the first of the twins
    EXPECT_EQ(Values(screen.Rows), (std::vector{99, 11, 70}));
    screen.Amount = 42;
    list.Delete(IdOf(9));  // nothing to remove; the counter is the row count again
    EXPECT_EQ(*screen.Amount, 3);

    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(list.Update(nullptr), nullptr);
    // A missing list changes nothing, whereas the empty list below is a real answer and clears the
    // rows and the counter.
    EXPECT_FALSE(list.Refresh(std::nullopt));
    EXPECT_EQ(screen.Rows.size(), 3u);
    EXPECT_TRUE(list.Refresh(std::vector<Entry>{}));
    EXPECT_EQ(*screen.Amount, 0);
}

TEST(SyncedList, RefreshesOrBadgesWhereAsked) {
    Screen screen;
    // The badge needs no counter, so the place for one is null.
    SyncedList<Row, Entry> list(screen.Rows, {.duplicate = SyncedDuplicate::Refresh, .tally = SyncedTally::Badge},
                                Traits(), nullptr, &screen.Fresh);
    const Entry first{IdOf(1), 1}, again{IdOf(1), 2};
    list.Add(&first);
    EXPECT_TRUE(*screen.Fresh);
    // Lowered by hand, so that the second Add can show whether it raises the badge again. That Add
    // overwrites 1 with 2 in the same row and returns false, as no row was added.
    screen.Fresh = false;
    EXPECT_FALSE(list.Add(&again));
    EXPECT_EQ(Values(screen.Rows), (std::vector{2}));
    EXPECT_FALSE(*screen.Fresh);  // only an appended row raises it
}

TEST(SyncedList, RefreshesSeveralListsOrNone) {
    Screen screen;
    SyncedList<Row, Entry> rows(screen.Rows, {}, Traits()), others(screen.Others, {}, Traits());
    const std::optional<std::vector<Entry>> one = std::vector<Entry>{{IdOf(1), 1}},
                                            two = std::vector<Entry>{{IdOf(2), 2}}, missing;
    using List = SyncedList<Row, Entry>;
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    ASSERT_TRUE((List::RefreshTogether({{&rows, &one}, {&others, &two}})));
    // One list is missing, so neither changes: Rows stays at 1 although its own new record was
    // there.
    EXPECT_FALSE((List::RefreshTogether({{&rows, &two}, {&others, &missing}})));
    EXPECT_EQ(Values(screen.Rows), (std::vector{1}));
    EXPECT_EQ(Values(screen.Others), (std::vector{2}));
    ASSERT_TRUE((List::RefreshTogether({{&rows, &two}, {&others, &one}})));
    EXPECT_EQ(Values(screen.Rows), (std::vector{2}));
    EXPECT_EQ(Values(screen.Others), (std::vector{1}));
}

TEST(SyncedList, ARefreshWithARefillShowsItsRecordsInTheListedRowsAndFindsThemByTheirNewKeys) {
    Screen screen;
    auto traits = Traits();
    // Unlike apply, a refill also rewrites the key. A row can thus pass to another record, and
    // lookups must follow its new key.
    traits.refill = [](Row& row, const Entry& entry) {
        row.Key = entry.Id;
        row.Value = entry.Value;
    };
    SyncedList<Row, Entry> list(screen.Rows, {.tally = SyncedTally::Counter}, traits, &screen.Amount);
    list.Refresh(std::vector<Entry>{{IdOf(1), 1}, {IdOf(2), 2}, {IdOf(3), 3}});
    // The snapshot shares ownership of the rows, so none can be freed and its address taken by a
    // new row before the comparisons below.
    const std::vector<std::shared_ptr<Row>> before = screen.Rows.Snapshot();

    // Three rows meet two records: the first two rows are refilled in place and the third goes. Id
    // 2 is no longer found, as its row now carries id 5.
    list.Refresh(std::vector<Entry>{{IdOf(4), 4}, {IdOf(5), 5}});
    EXPECT_EQ(Values(screen.Rows), (std::vector{4, 5}));
    EXPECT_EQ(screen.Rows[0], before[0]);
    EXPECT_EQ(screen.Rows[1], before[1]);
    EXPECT_EQ(*screen.Amount, 2);
    EXPECT_EQ(list.Find(IdOf(5)), before[1]);
    EXPECT_EQ(list.Find(IdOf(2)), nullptr);

    // Two rows meet three records, so both are refilled again and one new row is made for id 8.
    list.Refresh(std::vector<Entry>{{IdOf(6), 6}, {IdOf(7), 7}, {IdOf(8), 8}});
    EXPECT_EQ(Values(screen.Rows), (std::vector{6, 7, 8}));
    EXPECT_EQ(screen.Rows[1], before[1]);
    EXPECT_EQ(list.Find(IdOf(8)), screen.Rows[2]);
    // Deleting by a refilled key must remove the row that carries it now.
    list.Delete(IdOf(6));
    EXPECT_EQ(Values(screen.Rows), (std::vector{7, 8}));
}

TEST(SyncedList, KeepsItsBoundAndTellsOfACutOnce) {
    Screen screen;
    std::vector<std::string> warnings;
    // Collects warnings only, so other log lines cannot upset the counts below.
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // With a bound of 3, the 200 records below leave the values 1, 2 and 3 and a single warning.
    SyncedList<Row, Entry> list(screen.Rows, {.tally = SyncedTally::Counter, .most = 3}, Traits(), &screen.Amount);
    std::vector<Entry> flood;
    for (uint8_t i = 1; i <= 200; ++i) flood.push_back({IdOf(i), i});
    ASSERT_TRUE(list.Refresh(flood));
    EXPECT_EQ(Values(screen.Rows), (std::vector{1, 2, 3}));
    EXPECT_EQ(*screen.Amount, 3);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Rows: 200 rows came, of which the first 3 are kept");

    // The first three records are duplicates of listed rows and the other 197 find no room.
    // Together they add one warning to the one from the refresh.
    for (const Entry& entry : flood) list.Add(&entry);  // full: no row is added, and it is told once
    EXPECT_EQ(Values(screen.Rows), (std::vector{1, 2, 3}));
    EXPECT_EQ(warnings.size(), 2u);
    // Removing id 2 leaves 1 and 3, so the late record fits as the third row.
    list.Delete(IdOf(2));
    const Entry late{IdOf(9), 9};
    EXPECT_TRUE(list.Add(&late));  // room again
    EXPECT_EQ(Values(screen.Rows), (std::vector{1, 3, 9}));
}

TEST(SyncedList, FindsTheFirstTwinEvenAfterTheScreenChangedTheRows) {
    Screen screen;
    SyncedList<Row, Entry> list(screen.Rows, {.duplicate = SyncedDuplicate::Refresh}, Traits());
    // Id 1 has three twins, with the values 10, 11 and 12, and the row of id 2 lies between them.
    ASSERT_TRUE(list.Refresh(std::vector<Entry>{{IdOf(1), 10}, {IdOf(2), 20}, {IdOf(1), 11}, {IdOf(1), 12}}));
    const Entry again{IdOf(1), 13};
    list.Add(&again);  // the first twin takes it
    EXPECT_EQ(Values(screen.Rows), (std::vector{13, 20, 11, 12}));

    // The row with 13 goes behind the synced list's back, so a remembered position or row would
    // now be wrong. The twin with 11 is then the first, and after its deletion the one with 12.
    screen.Rows.RemoveAt(0);  // not through the synced list
    EXPECT_EQ(*list.Find(IdOf(1))->Value, 11);
    list.Delete(IdOf(1));
    EXPECT_EQ(*list.Find(IdOf(1))->Value, 12);
    list.Delete(IdOf(1));
    EXPECT_EQ(Values(screen.Rows), (std::vector{20}));
    EXPECT_EQ(list.Find(IdOf(1)), nullptr);
}

}  // namespace
}  // namespace vesk
