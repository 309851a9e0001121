/*
 * Checks how view models reach layouts: properties, commands, observable lists and paths looked up
 * by name. `Row` and `Model` are the view models most tests share, while others declare a small
 * `Screen` of their own. Callbacks write to `trace`, so comparing it at the end checks the order
 * of the calls as well as their number. The later tests cover `ObjectList`, which keeps a scene
 * object per row, `EntryList`, which makes rows on demand, and `MissingNames`, which checks a
 * layout's text against a view model.
 */
#include "engine/binding/command.h"
#include "engine/binding/entry_list.h"
#include "engine/binding/object_list.h"
#include "engine/binding/property.h"
#include "engine/binding/sources.h"
#include "tests/engine/probe.h"

namespace vesk::test {
namespace {

using BindingTest = TracingTest;

VESK_ENUM(Mood, uint8_t, 喜 = 1, 怒 = 2);

struct Row : Bindable {
    // The name is assigned in the body because the member's own initialiser is what ties the
    // property to this object and its name.
    explicit Row(std::string name = "") { Name = std::move(name); }
    Property<std::string> Name{this, "Name"};
    Command Click{this, "Click"};
};

struct Model : Component {
    Property<uint8_t> Amount{this, "Amount"};
    Property<Mood> Feeling{this, "Feeling", Mood::喜};
    Property<std::shared_ptr<Row>> Selected{this, "Selected"};
    ObservableList<Row> Rows{this, "Rows"};
    // Arguments arrive as bound values and are converted to the parameter type of `OnSet` before
    // the call.
    Action Set{this, "Set", &Model::OnSet};

    void OnSet(uint8_t amount) { Amount = amount; }
};

TEST_F(BindingTest, APropertyAppliesAtOnceAndThenOnlyOnChange) {
    Model& model = Spawn<Model>();
    Host& watcher = Spawn<Host>();
    // Binding calls the function at once, which gives the "0". Setting 0 again changes nothing and
    // stays silent, and 3 gives the second entry. The 4 goes unheard because the binding ends with
    // `watcher`, though `model` lives on.
    model.Amount.Bind(&watcher, [&](uint8_t) { trace.push_back(Format("{0}", model.Amount)); });
    model.Amount = 0;
    model.Amount = 3;
    model.Feeling = Mood::怒;
    watcher.Destroy();
    model.Amount = 4;
    EXPECT_THAT(trace, ElementsAre("0", "3"));
}

TEST_F(BindingTest, LayoutsReadAndWriteByName) {
    Model& model = Spawn<Model>();
    // An enum is written and read by the name of its value, so a layout needs no numbers.
    EXPECT_TRUE(model.FindMember("Feeling")->Write(std::string("怒")));
    EXPECT_EQ(BoundText(model.FindMember("Feeling")->Read()), "怒");
    EXPECT_FALSE(model.FindMember("Amount")->Write(std::string("x")));
    // A number too large for the parameter is clamped to 255. Cutting it to its low byte would
    // give 0, so the two cannot be confused.
    model.Set.Execute(1e9);
    EXPECT_EQ(model.Amount, 255);
    // A call without its argument logs one error under the command's name instead of running
    // `OnSet`.
    model.Set.Execute();
    EXPECT_EQ(log.TakeErrors("Set"), 1u);
}

TEST_F(BindingTest, ACommandMayClearItsOwnList) {
    Model& model = Spawn<Model>();
    // The long name lives in its own heap memory, so reading it after the row was freed would
    // touch freed memory and not a leftover copy inside the string.
    Row* row = model.Rows.Emplace("a name too long to be stored inside the string").get();
    const Handle<Row> handle = row;
    // The function removes its own row and then replaces itself while it runs. `Execute` must
    // therefore keep both the row and the running function alive until it returns, or the last
    // line would read through dead captures. Once it has returned nothing may hold the row, which
    // the empty handle shows.
    row->Click = [&, row] {
        model.Rows.Clear();
        row->Click = nullptr;
        trace.push_back(row->Name);
    };
    row->Click.Execute();
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_FALSE(handle);
}

TEST_F(BindingTest, APathFollowsLateSourcesReplacementsAndNestedChanges) {
    SceneObject& page = SceneObject::Create("page");
    page.Add<DataContext>("source");
    // Bound before any source exists, so the first call delivers an empty text.
    BindPath(page.AddChild("label").Add<Host>(), "Selected.Name",
             [&](const BoundValue& name) { trace.push_back(BoundText(name)); });
    Model &first = Spawn<Model>(), &second = Spawn<Model>();
    first.Selected = std::make_shared<Row>("a");
    second.Selected = std::make_shared<Row>("c");

    Sources::Add("source", first);
    // Changes the inner object, not `Selected`, so the path has to listen at each of its steps.
    first.Selected->Name = "b";
    Sources::Add("source", second);
    // The path has let go of the first model by now. Clearing `Selected` on the second one then
    // breaks the path midway and gives an empty text again.
    first.Selected->Name = "unheard";
    second.Selected = nullptr;
    EXPECT_THAT(trace, ElementsAre("", "a", "b", "c", ""));
}

TEST_F(BindingTest, AListKeepsAnObjectForEachRow) {
    Model& model = Spawn<Model>();
    auto& objects = model.Object().Add<ObjectList>(
        model.Rows, [&](SceneObject& object) { trace.push_back(DataContext::SourceOf<Row>(object)->Name); });
    int changes = 0;
    model.Rows.Changed.Listen(&model, [&](ListChange) { ++changes; });

    const auto kept = model.Rows.Emplace("b");
    const Handle<SceneObject> gone = objects.ObjectOf(*model.Rows.Emplace("gone"));
    // The rebuild starts from an empty list and counts as one change. The row `kept` is added
    // again and keeps its object, so "b" is traced once; "gone" is not added again and loses its
    // object.
    model.Rows.Rebuild([&] {
        model.Rows.Add(kept);
        model.Rows.Emplace("a");
    });
    // Sorting puts "a" first, so the removal below takes "a" and leaves the object of `kept`.
    model.Rows.Sort([](const Row& a, const Row& b) { return *a.Name < *b.Name; });
    model.Rows.RemoveAt(0);

    EXPECT_THAT(trace, ElementsAre("b", "gone", "a"));
    EXPECT_FALSE(gone);
    EXPECT_THAT(model.Object().Children(), ElementsAre(objects.ObjectOf(*kept)));
    // Two additions, the rebuild, the sort and the removal.
    EXPECT_EQ(changes, 5);
}

TEST_F(BindingTest, APartsMembersAreItsObjectsUnderTheirOwnNames) {
    // A part is given the object it belongs to and registers its members there. `Count` and `Add`
    // are thus found on the screen itself, and a change of `Count` is raised by the screen.
    struct Tab : BindablePart {
        explicit Tab(Bindable& whole) : BindablePart(whole) {}
        Property<int32_t> Count{this, "Count"};
        Action Add{this, "Add", &Tab::OnAdd};
        void OnAdd(int32_t more) { Count += more; }
    };
    struct Screen : Component {
        Property<bool> Open{this, "Open"};
        Tab tab{*this};
    };
    Screen& screen = Spawn<Screen>();
    screen.PropertyChanged.Listen(&screen, [&](std::string_view name) { trace.emplace_back(name); });
    // `std::get` throws unless the member reads as a command, so this line also checks its kind.
    std::get<Command*>(screen.FindMember("Add")->Read())->Execute(2);
    screen.Open = true;
    EXPECT_EQ(screen.tab.Count, 2);
    EXPECT_THAT(trace, ElementsAre("Count", "Open"));
    // The part has no name of its own in a layout; only its members do.
    EXPECT_EQ(MissingNames("text: vm.Count + vm.Open + vm.tab", screen), std::vector<std::string>{"tab"});
}

TEST_F(BindingTest, AListWithABoundBuildsTheRestOverTheNextFramesInTheOrderOfArrival) {
    Model& model = Spawn<Model>();
    // The last argument bounds how many objects are built at once: "a" and "b" here, with three
    // rows left waiting.
    auto& objects = model.Object().Add<ObjectList>(
        model.Rows, [&](SceneObject& object) { trace.push_back(DataContext::SourceOf<Row>(object)->Name); }, 2);
    for (const char* name : {"a", "b", "c", "gone", "d"}) model.Rows.Emplace(name);
    EXPECT_THAT(trace, ElementsAre("a", "b"));
    EXPECT_EQ(objects.Waiting(), 3u);
    EXPECT_FALSE(objects.ObjectOf(*model.Rows[2]));

    // Takes out "gone" while it waits, so it is never built. After the insertion and the
    // descending sort the list reads late, d, c, b, a, yet the next step builds "c" and "d", which
    // arrived before "late".
    model.Rows.RemoveAt(3);
    model.Rows.Insert(0, std::make_shared<Row>("late"));
    model.Rows.Sort([](const Row& a, const Row& b) { return *a.Name > *b.Name; });
    Step();
    EXPECT_THAT(trace, ElementsAre("a", "b", "c", "d"));
    Step();
    EXPECT_THAT(trace, ElementsAre("a", "b", "c", "d", "late"));

    // Index 3 is "b" in the sorted list. The other four objects are noted before the removal, to
    // show that they are the same ones afterwards.
    const Handle<SceneObject> b = objects.ObjectOf(*model.Rows[3]);
    const std::vector<SceneObject*> rest{objects.ObjectOf(*model.Rows[0]), objects.ObjectOf(*model.Rows[1]),
                                         objects.ObjectOf(*model.Rows[2]), objects.ObjectOf(*model.Rows[4])};
    model.Rows.RemoveAt(3);
    EXPECT_FALSE(b);
    for (const auto& row : model.Rows) EXPECT_TRUE(objects.ObjectOf(*row)) << *row->Name;
    EXPECT_THAT(model.Object().Children(), testing::UnorderedElementsAreArray(rest));
    EXPECT_EQ(objects.Waiting(), 0u);
}

TEST_F(BindingTest, ARefillReplacesTheRowsWithThoseOfTheRecordsAsOneChange) {
    Model& model = Spawn<Model>();
    model.Rows.Emplace("old");
    int changes = 0;
    // Listens only after "old" is in, so the count covers the refill alone.
    model.Rows.Changed.Listen(&model, [&](ListChange change) {
        ++changes;
        EXPECT_EQ(change.kind, ListChange::Kind::Reset);
    });
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // Its message bounded the list as it was read: the list takes it all, and a record may give no row.
    const std::vector<std::string> names(1000, "n");
    size_t read = 0;
    model.Rows.Refill(names, [&](const std::string& name) {
        // Every second record gives a row, so 1000 names make 500 rows and "old" is gone.
        if (++read % 2 == 0) model.Rows.Emplace(name);
    });
    EXPECT_EQ(read, names.size());
    EXPECT_EQ(model.Rows.size(), names.size() / 2);
    EXPECT_EQ(*model.Rows[0]->Name, "n");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(BindingTest, AnEntryListMakesOnlyTheRowsAskedForAndKeepsAHeldRowForItsEntry) {
    struct Screen : Bindable {
        int made = 0;
        // Counts the calls of the factory, which shows when rows are really made.
        EntryList<int, Row> Rows{this, "Rows", [this](const int& entry) {
                                     ++made;
                                     return std::make_shared<Row>(Format("{0}", entry));
                                 }};
    } screen;
    int resets = 0;
    screen.Rows.Changed.Listen(&screen, [&](ListChange change) { resets += change.kind == ListChange::Kind::Reset; });

    std::vector<int> entries(100'000);
    std::iota(entries.begin(), entries.end(), 0);
    // Assigning 100,000 entries raises one reset and makes no row. Asking twice for the last one
    // makes a single row.
    screen.Rows.Assign(std::move(entries));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(screen.Rows.size(), 100'000u);
    EXPECT_EQ(screen.made, 0);
    EXPECT_EQ(screen.Rows.RowAt(99'999), screen.Rows[99'999]);
    EXPECT_EQ(screen.made, 1);
    EXPECT_THROW(screen.Rows[100'000], std::out_of_range);

    // Walking the whole list holds no more rows than the list keeps, but a row that is held stays its entry's.
    const std::shared_ptr<Row> held = screen.Rows[7];
    held->Name = "选中";
    std::weak_ptr<Row> unheld = screen.Rows[8];
    // Each row is made and dropped at once, so the list must let older ones go. The bound below
    // has one more than `kKeptRows` for row 7, which `held` keeps alive.
    for (size_t i = 0; i < screen.Rows.size(); ++i) screen.Rows[i];
    size_t alive = 0;
    screen.Rows.ForEachMade([&](size_t, Row&) { ++alive; });
    using Rows = EntryList<int, Row>;
    EXPECT_LE(alive, Rows::kKeptRows + 1);
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(screen.Rows[7], held);
    // Row 8 was freed, so this is a new one made from its entry.
    EXPECT_EQ(*screen.Rows[8]->Name, "8");

    // A change reaches a made row and, for one that is not made, the row that is made of it later.
    const auto rename = [&](size_t index) {
        // The row pointer is null when no row exists for the entry, so the entry itself must carry
        // the change.
        screen.Rows.Update(index, [](int& entry, Row* row) {
            entry = -entry;
            if (row) row->Name = Format("{0}", entry);
        });
    };
    rename(7);
    rename(50'000);
    // One past the end: an update there does nothing, whereas the index operator throws.
    rename(100'000);
    EXPECT_EQ(*held->Name, "-7");
    EXPECT_EQ(*screen.Rows[50'000]->Name, "-50000");
    EXPECT_EQ(screen.Rows.FindEntry([](int entry) { return entry == -50'000; }), 50'000u);

    // New entries: the held row leaves the list but lives on.
    screen.Rows.Assign({3, 4});
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(*screen.Rows[0]->Name, "3");
    EXPECT_EQ(*held->Name, "-7");
    EXPECT_FALSE(screen.Rows.Made(1));

    // A removal moves the rows after it up with their entries; an entry appended is made when asked for.
    screen.Rows.Append(5);
    const std::shared_ptr<Row> last = screen.Rows[2];
    screen.Rows.RemoveAt(0);
    // An index past the end is ignored. The entries went from 3, 4, 5 to 4, 5, and the row of 5
    // moved from index 2 to 1 without being made again.
    screen.Rows.RemoveAt(9);
    EXPECT_EQ(screen.Rows.Entries(), (std::vector<int>{4, 5}));
    EXPECT_EQ(screen.Rows.Made(1), last);
    EXPECT_FALSE(screen.Rows.Made(2));
    EXPECT_EQ(*screen.Rows[0]->Name, "4");
}

TEST_F(BindingTest, ALayoutsNamesAreCheckedAgainstItsViewModelInEveryBranch) {
    struct Screen : Bindable {
        Property<int32_t> Amount{this, "Amount"};
        Property<bool> 签到{this, "签到"};
    } screen;
    // A name that is missing twice is reported once, and both branches of a condition are read.
    // The `$` before a name is dropped for the lookup, and names inside template strings count.
    // Comments are skipped, as is `vm` when it is part of another word or follows a dot or a `$`.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"text: vm.Amount", {}},
        {"text: vm.签到 ? vm.Amount : vm.Amout + vm.Amout", {"Amout"}},
        {"bind: vm.$签到\nbind: vm.$签道", {"签道"}},
        {"heading: `第${vm.Amount}天 ${vm.Day}`", {"Day"}},
        {"// vm.Gone\n    x: 1 // vm.Gone", {}},
        {"x: row.vm.Gone + myvm.Gone + $vm.Gone + vm.", {}},
    };
    for (const auto& [layout, missing] : cases) EXPECT_EQ(MissingNames(layout, screen), missing) << layout;
}

}  // namespace
}  // namespace vesk::test
