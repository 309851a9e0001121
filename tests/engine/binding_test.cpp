#include "engine/binding/command.h"
#include "engine/binding/object_list.h"
#include "engine/binding/property.h"
#include "engine/binding/sources.h"
#include "tests/engine/probe.h"

namespace vesk::test {
namespace {

using BindingTest = TracingTest;

VESK_ENUM(Mood, uint8_t, 喜 = 1, 怒 = 2);

struct Row : Bindable {
    explicit Row(std::string name = "") { Name = std::move(name); }
    Property<std::string> Name{this, "Name"};
    Command Click{this, "Click"};
};

struct Model : Component {
    Property<uint8_t> Amount{this, "Amount"};
    Property<Mood> Feeling{this, "Feeling", Mood::喜};
    Property<std::shared_ptr<Row>> Selected{this, "Selected"};
    ObservableList<Row> Rows{this, "Rows"};
    Action Set{this, "Set", &Model::OnSet};

    void OnSet(uint8_t amount) { Amount = amount; }
};

TEST_F(BindingTest, APropertyAppliesAtOnceAndThenOnlyOnChange) {
    Model& model = Spawn<Model>();
    Host& watcher = Spawn<Host>();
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
    EXPECT_TRUE(model.FindMember("Feeling")->Write(std::string("怒")));
    EXPECT_EQ(BoundText(model.FindMember("Feeling")->Read()), "怒");
    EXPECT_FALSE(model.FindMember("Amount")->Write(std::string("x")));
    model.Set.Execute(1e9);
    EXPECT_EQ(model.Amount, 255);
    model.Set.Execute();
    EXPECT_EQ(log.TakeErrors("Set"), 1u);
}

TEST_F(BindingTest, ACommandMayClearItsOwnList) {
    Model& model = Spawn<Model>();
    Row* row = model.Rows.Emplace("a name too long to be stored inside the string").get();
    const Handle<Row> handle = row;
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
    BindPath(page.AddChild("label").Add<Host>(), "Selected.Name",
             [&](const BoundValue& name) { trace.push_back(BoundText(name)); });
    Model &first = Spawn<Model>(), &second = Spawn<Model>();
    first.Selected = std::make_shared<Row>("a");
    second.Selected = std::make_shared<Row>("c");

    Sources::Add("source", first);
    first.Selected->Name = "b";
    Sources::Add("source", second);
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
    model.Rows.Rebuild([&] {
        model.Rows.Add(kept);
        model.Rows.Emplace("a");
    });
    model.Rows.Sort([](const Row& a, const Row& b) { return *a.Name < *b.Name; });
    model.Rows.RemoveAt(0);

    EXPECT_THAT(trace, ElementsAre("b", "gone", "a"));
    EXPECT_FALSE(gone);
    EXPECT_THAT(model.Object().Children(), ElementsAre(objects.ObjectOf(*kept)));
    EXPECT_EQ(changes, 5);
}

TEST_F(BindingTest, APartsMembersAreItsObjectsUnderTheirOwnNames) {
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
    std::get<Command*>(screen.FindMember("Add")->Read())->Execute(2);
    screen.Open = true;
    EXPECT_EQ(screen.tab.Count, 2);
    EXPECT_THAT(trace, ElementsAre("Count", "Open"));
    EXPECT_EQ(MissingNames("text: vm.Count + vm.Open + vm.tab", screen), std::vector<std::string>{"tab"});
}

TEST_F(BindingTest, ALayoutsNamesAreCheckedAgainstItsViewModelInEveryBranch) {
    struct Screen : Bindable {
        Property<int32_t> Amount{this, "Amount"};
        Property<bool> 签到{this, "签到"};
    } screen;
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
