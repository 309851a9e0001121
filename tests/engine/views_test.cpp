/*
 * Checks how views show and hide, how graphs move between nodes that show views, and how screen
 * requests find their answer. Each view made here writes its events to the trace, so a list shows
 * which views changed and in what order. A graph enters a node by hiding the views of the last and
 * showing those of the next, and Views::Back undoes such steps until nothing is left to close.
 */
#include "engine/views/graph.h"
#include "engine/views/requests.h"
#include "tests/engine/probe.h"

namespace vesk::test {
namespace {

struct ViewsTest : TracingTest {
    // One plus or minus marks the start of a show or hide, two mark its end. Tests that let no
    // time pass see just the single signs.
    UiView& MakeView(const std::string& name, ViewOptions options = {.closes_on_back = true}) {
        UiView& view = Spawn<UiView>(ViewId{"c", name}, options);
        const auto note = [this, name](const char* what) {
            // The line is built here and kept by value, since the listener runs long after this
            // function has returned.
            return [this, line = name + what] { trace.push_back(line); };
        };
        view.ShowStarted.Listen(&view, note("+"));
        view.ShowFinished.Listen(&view, note("++"));
        view.HideStarted.Listen(&view, note("-"));
        view.HideFinished.Listen(&view, note("--"));
        return view;
    }
    static GraphNode Node(const std::string& name) { return {name, {{"c", name}}}; }
};

TEST_F(ViewsTest, OnlyRealChangesRaiseEvents) {
    UiView& view = MakeView("a");
    view.Hide();
    view.Show();
    view.Show();
    EXPECT_TRUE(view.IsVisible());
    EXPECT_THAT(trace, ElementsAre("a+"));
    StepSeconds(0.2);
    // An instant hide raises both its start and its end within the call.
    view.Hide(true);
    // This view is visible from the start, so showing it changes nothing and raises nothing.
    MakeView("b", {.starts_visible = true}).Show();
    EXPECT_THAT(trace, ElementsAre("a+", "a++", "a-", "a--"));
}

TEST_F(ViewsTest, AScreenStartsBeforeItFirstShowsAndMayBeDisabledWhileHidden) {
    UiView& view = MakeView("a", {.disabled_while_hidden = true});
    view.Object().Add<Probe>(&trace);
    view.Show(true);
    EXPECT_THAT(trace, testing::IsSupersetOf({"first", "a++"}));
    // No frame has run since the probe was added: the show itself brings about the first
    // activation, and does so before it raises its event.
    EXPECT_LT(std::ranges::find(trace, "first"), std::ranges::find(trace, "a+"));
    EXPECT_TRUE(Probe::Instance->IsEnabled());
    view.Hide(true);
    EXPECT_FALSE(Probe::Instance->IsEnabled());
}

TEST_F(ViewsTest, BackRetracesTheGraphAndADialogShieldsWhatIsBehindIt) {
    MakeView("a"), MakeView("b");
    UiGraph& graph = Spawn<UiGraph>("g", std::vector{Node("a"), Node("b")});
    graph.GoTo("a");
    graph.GoTo("b");
    UiView& dialog = MakeView("d", {.layer = ViewLayer::Dialog, .starts_visible = true});
    // The open dialog stops the step back, and the graph behind it stays at b.
    EXPECT_FALSE(Views::Back());
    dialog.Destroy();
    EXPECT_TRUE(Views::Back() && Views::Back());
    EXPECT_TRUE(graph.IsAt("default"));
    EXPECT_THAT(trace, ElementsAre("a+", "a-", "b+", "b-", "a+", "a-"));
}

TEST_F(ViewsTest, TheWayBackLeadsOnOnceTheTrailIsSpentAndAnyOtherWayToDefaultForgetsIt) {
    MakeView("a"), MakeView("b"), MakeView("c");
    UiGraph& first = Spawn<UiGraph>("f", std::vector{Node("a"), Node("b")});
    UiGraph& second = Spawn<UiGraph>("s", std::vector{Node("c")});
    first.GoTo("a");
    first.GoTo("b");
    // The place holds the trail as well as the node: after the return to b, going back leads to a.
    const UiGraph::Place place = first.Where();
    first.GoTo("default");
    second.GoTo("c");
    second.SetWayBack([&] { first.Return(place); });
    // The second graph has no trail left, so this step takes it to its default node and then runs
    // the way back.
    EXPECT_TRUE(Views::Back());
    EXPECT_TRUE(second.IsAt("default"));
    EXPECT_TRUE(first.IsAt("b"));
    EXPECT_TRUE(Views::Back());
    EXPECT_TRUE(first.IsAt("a"));
    EXPECT_TRUE(Views::Back());
    EXPECT_FALSE(Views::Back());

    second.GoTo("c");
    second.SetWayBack([&] { first.Return(place); });
    // Leaving by GoTo drops the way back. The next step back from c therefore ends at the default
    // node and leaves the first graph alone.
    second.GoTo("default");
    second.GoTo("c");
    EXPECT_TRUE(Views::Back());
    EXPECT_TRUE(first.IsAt("default"));
    EXPECT_FALSE(Views::Back());
}

TEST_F(ViewsTest, AShowHookMayEnterAnotherNodeAndEventsApplyAFrameLate) {
    UiView& a = MakeView("a");
    MakeView("b"), MakeView("c");
    UiGraph& graph = Spawn<UiGraph>(
        "g",
        std::vector<GraphNode>{{"default", {}, {}, true, {{"go", "ab"}}}, {"ab", {{"c", "a"}, {"c", "b"}}}, Node("c")});
    // The graph is sent on while it is still entering ab, after showing a and before showing b. It
    // must hide a again and leave b unshown.
    a.ShowStarted.Listen(&graph, [&] { graph.GoTo("c"); });
    Step();
    GameEvents::Send("go");
    // The event is held until the next frame.
    EXPECT_TRUE(graph.IsAt("default"));
    Step();
    EXPECT_THAT(trace, ElementsAre("a+", "a-", "c+"));
}

struct Opened {
    static constexpr const char* kName = "opened";
    int Page = 0;
};

TEST_F(ViewsTest, ARequestHasOneAnswerAndSaysSoWhenItHasNone) {
    // Declared before the listener that writes to it, so that it is destroyed after it.
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_FALSE(ScreenRequests::CanOpen<Opened>());
    // With no answer in place, the request is dropped with a warning; it is not kept for the
    // answer given later.
    ScreenRequests::Open(Opened{.Page = 1});

    ScreenRequests::Answer<Opened>([&](const Opened& request) { trace.push_back(Format("first {0}", request.Page)); });
    ScreenRequests::Answer<Opened>([&](const Opened& request) { trace.push_back(Format("second {0}", request.Page)); });
    EXPECT_TRUE(ScreenRequests::CanOpen<Opened>());
    ScreenRequests::Open(Opened{.Page = 2});
    EXPECT_THAT(trace, ElementsAre("first 2"));
    EXPECT_THAT(warnings,
                ElementsAre("no folder opens opened", "opened is answered already: a second answer is refused"));
}

}  // namespace
}  // namespace vesk::test
