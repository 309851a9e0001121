/*
 * Runs real QML layouts against view models and checks that the bridge between them carries
 * property changes, lists, late sources and errors. The stage tests change a page, let frames pass
 * and then look at what the window shows or what was logged. Two tests drive a ListLink without
 * any layout and rebuild a list from its signals alone. The long and followed lists at the end
 * check which rows get made and where the view stays.
 */
#include "shell/bridge/bridge.h"

#include <QQuickItem>
#include <random>

#include "engine/binding/entry_list.h"
#include "engine/binding/sources.h"
#include "shell/bridge/links.h"
#include "shell/window.h"
#include "tests/shell/kit_page.h"

namespace vesk::test {
namespace {

class Bindings : public StageTest {
protected:
    KitPage page;
    UiView& view = Open("tests/shell/fixtures/Bindings.qml", page);
};
VESK_IN_LANDSCAPE(Bindings);

TEST_P(Bindings, FollowPropertiesListsAndLateSources) {
    page.Count = 1'000'000;
    // KitPage starts with 40 rows titled from 物品00, so without the first there are 39 and the list
    // begins at 物品01.
    page.Rows.RemoveAt(0);
    See("1000000");
    See("39行，首行物品01");
    page.Rows[5]->Title = "改名";
    See("改名");

    // The layout is already open when the source is added, so its binding has to pick the source
    // up later and fall back once the source is destroyed.
    See("来源：无");
    auto other = std::make_unique<KitPage>();
    other->Name = "甲";
    Sources::Add("Other", *other);
    See("来源：甲");
    other.reset();
    See("来源：无");
}

/// Whether any item of the window, seen or not, has this text.
bool HasText(const QQuickItem& item, const QString& text) {
    // An item without a text property reads as an empty string, so a search for an empty text
    // would match it.
    if (item.property("text").toString() == text) return true;
    return std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return HasText(*child, text); });
}

TEST_P(Bindings, AHiddenLayoutFollowsNoChangeUntilItIsShownAgain) {
    page.Count = 7;
    See("7");
    view.Hide(true);
    Frames();
    page.Count = 42;
    page.Rows[0]->Title = "新名";
    Frames(2);
    // The old text must still be in the item tree: the hidden layout is kept as it was, neither
    // destroyed nor updated. Both changes arrive only once it is shown again.
    EXPECT_TRUE(HasText(*shell.GetWindow().contentItem(), "7"));
    EXPECT_FALSE(HasText(*shell.GetWindow().contentItem(), "42"));

    view.Show(true);
    See("42");
    See("新名");
    EXPECT_EQ(log.TakeErrors(), 0u);
}

TEST(Bridge, TextsReachTheLayoutsBoundedAndWithTheirControlsShown) {
    const QString huge = shell::ToVariant(std::string(1 << 20, 'a')).toString();
    // The text of 1,048,576 letters is cut to kLongestBound characters, and the ellipsis adds the
    // one more.
    EXPECT_EQ(huge.size(), static_cast<qsizetype>(shell::kLongestBound + 1));
    EXPECT_TRUE(huge.endsWith(QString::fromUtf8("…")));
    // The length of 7 is given because the text has a null inside: three bytes, the null, three
    // bytes. Without it the string would end at the null.
    EXPECT_EQ(shell::ToVariant(std::string("甲\0乙", 7)).toString(), QString::fromUtf8("甲\uFFFD乙"));
}

TEST_P(Bindings, ALayoutThatGoesWithItsSourceNeverReadsItAsNull) {
    auto other = std::make_unique<KitPage>();
    other->Name = "乙";
    Sources::Add("Other", *other);
    UiView& dependant = Open("tests/shell/fixtures/NeedsSource.qml", page);
    See("来源：乙");
    // The layout is destroyed before its source, with no frame between the two. A binding that
    // still ran after the reset would read null and log an error, which the last check would find.
    dependant.Object().Destroy();
    other.reset();
    SeeNo("来源：乙");
    EXPECT_EQ(log.TakeErrors(), 0u);
}

TEST_P(Bindings, ANameThatTheViewModelLacksIsAnErrorEvenInABranchNotTaken) {
    Open("tests/shell/fixtures/MissingName.qml", page);
    // The first error comes on opening and names the file, before the branch with the name is
    // taken. Turning Music off takes that branch, and the binding itself then reports the name.
    // The last call shows that nothing else was logged.
    EXPECT_EQ(log.TakeErrors("MissingName.qml names 没有这个, which test::KitPage lacks"), 1u);
    page.Music = false;
    Frames();
    EXPECT_EQ(log.TakeErrors("a layout binds to 没有这个, which test::KitPage lacks"), 1u);
    EXPECT_EQ(log.TakeErrors(), 0u);
}

TEST_P(Bindings, ABindingLoopIsAnErrorOfItsLayout) {
    Open("tests/shell/fixtures/BindingLoop.qml", page);
    // Only a lower bound is set on the number of reports, while the next check shows that no other
    // kind of error was logged.
    EXPECT_GE(log.TakeErrors("Binding loop detected"), 1u);
    EXPECT_EQ(log.TakeErrors(), 0u);
}

TEST_P(Bindings, AModelFollowsAnyRunOfChanges) {
    shell::ListLink model(nullptr, shell.GetBridge());
    // What a list's delegates would hold, kept up from the model's signals alone.
    std::vector<Bindable*> shown;
    // Reads a row as a delegate would, through the model's data, and turns the script value back
    // into the object it stands for. It runs inside the signal handlers, so the model must already
    // hold the new rows when it emits.
    const auto row_at = [&](int row) {
        return shell::Bridge::FromScript(model.data(model.index(row), Qt::UserRole).value<QJSValue>());
    };
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        // Going up from first puts each row straight at its final index.
        for (int row = first; row <= last; ++row) shown.insert(shown.begin() + row, row_at(row));
    });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
        // Qt gives last as the last row removed, while erase wants one past it.
        shown.erase(shown.begin() + first, shown.begin() + last + 1);
    });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
        for (int row = first.row(); row <= last.row(); ++row) shown[row] = row_at(row);
    });

    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(1);
    KitPage list;
    for (int round = 0; round < 500; ++round) {
        for (int changes = random() % 4; changes > 0; --changes) {
            // The place can equal the size. For Insert that means appending, and RemoveAt is
            // thereby also called with a place that has no row.
            const size_t place = random() % (list.Rows.size() + 1);
            // Of 16 kinds, one refills, one sorts, seven insert and seven remove, so the list
            // hovers at a small size and often becomes empty.
            const int kind = random() % 16;
            if (kind == 0) list.Fill(random() % 6);
            if (kind == 1) list.Rows.Sort([](auto& a, auto& b) { return *a.Icon < *b.Icon; });
            if (kind >= 2 && kind < 9) list.Rows.Insert(place, std::make_shared<KitPage::Row>());
            if (kind >= 9) list.Rows.RemoveAt(place);
        }
        // From none to three changes reach the model in one refresh, so it has to work out a
        // combined difference and not replay single steps.
        model.Refresh(list.Rows);
        // Rows are compared by address, so an equal-looking but different row counts as a failure.
        ASSERT_TRUE(std::ranges::equal(shown, list.Rows, {}, {}, &std::shared_ptr<KitPage::Row>::get)) << round;
    }
}

TEST_P(Bindings, AModelOfRowsMadeOnDemandFollowsAnyRunOfChangesAndKeepsTheRowsThatARefillKeeps) {
    struct Page : Bindable {
        using Row = KitPage::Row;
        static std::shared_ptr<Row> Make(const int& entry) {
            auto row = std::make_shared<Row>();
            row->Amount = entry;
            return row;
        }
        // This list has no way to reuse a row, so a refill gives it new rows.
        EntryList<int, Row> Remade{this, "Remade", &Make};
        // The extra function writes the new entry into a row that exists and returns true to keep
        // it, so the row's address survives a refill.
        EntryList<int, Row> Refilled{this, "Refilled", &Make, [](Row& row, const int& entry) {
                                         row.Amount = entry;
                                         return true;
                                     }};
    } page;
    // Both lists start empty and use the same seed, so they go through the same operations and
    // differ only in whether a refill keeps rows.
    for (EntryList<int, Page::Row>* list : {&page.Remade, &page.Refilled}) {
        shell::ListLink model(nullptr, shell.GetBridge(), Handle<Bindable>(page));
        // What a view's delegates would hold, kept up from the model's signals alone, and how often one asked again.
        std::vector<Bindable*> shown;
        int asked = 0;
        const auto row_at = [&](int row) {
            ++asked;
            return shell::Bridge::FromScript(model.data(model.index(row), Qt::UserRole).value<QJSValue>());
        };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row) shown.insert(shown.begin() + row, row_at(row));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
            shown.erase(shown.begin() + first, shown.begin() + last + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& first, const QModelIndex& last) {
                             for (int row = first.row(); row <= last.row(); ++row) shown[row] = row_at(row);
                         });

        std::mt19937 random(1);
        for (int round = 0; round < 300; ++round) {
            const size_t place = random() % (list->size() + 1);
            // Of eight kinds, three assign a whole new list, two append, two remove and one
            // updates an entry in place.
            const int kind = random() % 8;
            if (kind < 3) {
                std::vector<int> entries(random() % 8);
                for (int& entry : entries) entry = static_cast<int>(random() % 100);
                list->Assign(std::move(entries));
            }
            if (kind >= 3 && kind < 5) list->Append(round);
            if (kind >= 5 && kind < 7) list->RemoveAt(place);
            if (kind == 7)
                list->Update(place, [&](int& entry, Page::Row* row) {
                    entry = -round;
                    // The row pointer can be null, in which case only the entry changes. Where
                    // there is a row, its amount must be changed too, or the check of amounts
                    // against entries below would fail.
                    if (row) row->Amount = entry;
                });
            model.Refresh(*list);
            ASSERT_EQ(shown.size(), list->size()) << round;
            for (size_t i = 0; i < shown.size(); ++i) {
                // Holds the delegates to the very rows of the list, and the next line holds each
                // row to its entry.
                ASSERT_EQ(shown[i], (*list)[i].get()) << round;
                ASSERT_EQ(*(*list)[i]->Amount, list->Entries()[i]) << round;
            }
        }
        // A refill keeps every row in view, so no delegate asks again.
        list->Assign(std::vector<int>(6, 1));
        model.Refresh(*list);
        // Counting starts after the six rows have been shown, so only the second refill counts.
        // The list that keeps rows asks 0 times, the other once for each of its 6 new rows.
        asked = 0;
        list->Assign(std::vector<int>(6, 2));
        model.Refresh(*list);
        EXPECT_EQ(asked, list == &page.Refilled ? 0 : 6);
    }
}

class Lists : public KitPageTest {
protected:
    Lists() { page.Tab = KitPage::kList; }
};
VESK_IN_LANDSCAPE(Lists);

TEST_P(Lists, ACommandMayClearItsOwnListAndTheSelectionOutlivesIt) {
    Tap("物品01");
    // The command empties the list that holds its own row and then reads that row's title into
    // Notice. Seeing 物品02 there means that the row lived until the command was done.
    TapBeside("物品02", "清空");
    EXPECT_EQ(*page.Notice, "物品02");
    See("暂无内容");
    // Selected holds its own share of the row, so the row outlives the list until Selected is set
    // to null.
    See("已选：物品01");

    page.Selected = nullptr;
    SeeNo("已选");
}

TEST_P(Lists, OnlyTheRowsInViewAreLinkedAndFreedOnesAreLetGo) {
    for (int rebuild = 0; rebuild < 10; ++rebuild) {
        page.Fill(1000);
        // A frame after each refill lets the layout link the rows in view before the next refill
        // throws them away. Of 10,000 rows made in all, fewer than 50 objects may remain linked.
        Frames();
    }
    Frames(2);
    EXPECT_LT(shell.GetBridge().LinkedObjectCount(), 50u);
}

TEST_P(Lists, ARebuiltListStaysWhereItWasScrolledTo) {
    ScrollTo("物品30");
    page.Fill(41, "新品");
    See("新品30");
    // Position is 0 at the end of the list, so a value below 0.5 means that the view is still in
    // the lower half.
    EXPECT_LT(page.RowArea.Position, 0.5f);
}

TEST_P(Lists, AHandleScrollsToRowsThatCameInTheSameFrame) {
    page.Fill(90);
    // No frame runs between the refill and this call, so the scroll must wait for the new rows.
    // Applied to the old 40 rows, it would stop short of 物品89.
    page.RowArea.ScrollTo(0);
    Frames(2);
    EXPECT_TRUE(Sees("物品89"));

    page.RowArea.ScrollToRow(50);
    See("物品50");
    // ScrollToRow puts its row at the top edge, so the row before it is out of view.
    EXPECT_FALSE(Sees("物品49"));
}

/// A list of rows that are made as they are seen.
struct LongPage : Bindable {
    struct Row : Bindable {
        Property<std::string> Title{this, "Title"};
    };

    // Only titles are stored here. A Row is built later, when the list asks its maker for one.
    void Fill(int count, std::string_view title) {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) entries.push_back(Format("{0}{1}", title, i));
        Rows.Assign(std::move(entries));
    }

    // Counts the calls of the maker below; a test sets it back to 0 to count afresh.
    int made = 0;
    EntryList<std::string, Row> Rows{this, "Rows", [this](const std::string& title) {
                                         ++made;
                                         auto row = std::make_shared<Row>();
                                         row->Title = title;
                                         return row;
                                     }};
    ScrollArea RowArea{this, "RowArea"};
};

class LongLists : public StageTest {
protected:
    LongPage page;
    UiView& view = Open("tests/shell/fixtures/LongList.qml", page);
};
VESK_IN_BOTH_ORIENTATIONS(LongLists);

TEST_P(LongLists, AListOfAHundredThousandMakesOnlyTheRowsInViewAndKeepsItsPlaceWhenRefilled) {
    page.Fill(100'000, "第");
    See("第0");
    EXPECT_LT(page.made, 60);

    page.RowArea.ScrollToRow(60'000);
    See("第60000");
    EXPECT_FALSE(Sees("第0"));
    // The count runs on from the first view, so it covers the rows at the top and those around
    // 60,000. Making the rows passed over by the jump would exceed it by far.
    EXPECT_LT(page.made, 150);
    EXPECT_LT(shell.GetBridge().LinkedObjectCount(), 100u);

    // New entries take over the delegates in view, and the list stays where it was.
    page.made = 0;
    page.Fill(100'000, "新");
    See("新60000");
    EXPECT_LT(page.made, 60);

    // The list shrinks to far below the place it was scrolled to, so the view has to come back to
    // the rows that are left.
    page.Fill(3, "短");
    See("短2");
    SeeNo("新60000");
    page.Fill(0, "");
    See("暂无内容");
}

/// A list that keeps its last row in view while it is told to.
struct FollowedPage : Bindable {
    struct Row : Bindable {
        Property<std::string> Title{this, "Title"};
    };

    // The row is already in the list when it gets its title, so a layout sees the text arrive as a
    // change.
    void Add(std::string title) { Rows.Emplace()->Title = std::move(title); }

    Property<bool> Follow{this, "Follow", true};
    ObservableList<Row> Rows{this, "Rows"};
    ScrollArea RowArea{this, "RowArea"};
};

class FollowedLists : public StageTest {
protected:
    FollowedPage page;
    UiView& view = Open("tests/shell/fixtures/FollowedList.qml", page);
};
VESK_IN_BOTH_ORIENTATIONS(FollowedLists);

TEST_P(FollowedLists, TheLastRowStaysWholeInViewAsItGrowsAndOnceFollowingIsTurnedOnAgain) {
    for (int i = 1; i <= 30; ++i) page.Add(Format("第{0}行", i));
    See("第30行");
    // The last row grows after it arrived, as a long line does once it is laid out.
    std::string tall = "末行";
    for (int i = 0; i < 12; ++i) tall += "\n续写的一行字";
    // Titles count from 1 and indices from 0, so index 29 is 第30行, the last row. Its new text has
    // 13 lines.
    page.Rows[29]->Title = tall;
    Await("the grown row to be in view whole", [&] { return SeesWhole("末行"); });

    // Following is turned off before scrolling up, so that it can't pull the view back to the end.
    page.Follow = false;
    page.RowArea.ScrollToRow(0);
    See("第1行");
    page.Add("第31行");
    Frames(3);
    EXPECT_FALSE(Sees("第31行")) << "not followed while it is off";
    // No row is added here: turning the property on must by itself bring the last row into view.
    page.Follow = true;
    Await("the list to follow again", [&] { return SeesWhole("第31行"); });
}

}  // namespace
}  // namespace vesk::test
