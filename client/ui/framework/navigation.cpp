#include "client/ui/framework/navigation.h"

#include "client/net/game_manager.h"
#include "client/net/session_news.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/view_loader.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"

namespace vesk {
namespace {

enum class PageSound { Always, IfEffectsAreOn };

void Enter(UiGraph& graph, const std::string& node_name, PageSound sound) {
    if (!graph.GoTo(node_name)) return LogError("not found graph node for {0},{1}", graph.Name, node_name);
    const bool wanted = sound == PageSound::Always || Preferences::GetInt("EnableEffect", 1) == 1;
    if (wanted && WorldLoader::IsReady()) Platform::Get().sound.Play("音效", "打开页面");
}

Routine LoadNodeAsync(Handle<UiGraph> graph, GraphNode node, PageSound sound, std::function<void()> way_back = {}) {
    co_await UiDependencyLoader::LoadDependency(node);
    if (!graph) co_return;  // its scene has gone meanwhile
    Enter(*graph, node.name, sound);
    if (way_back && graph->IsAt(node.name)) graph->SetWayBack(std::move(way_back));
}

/// The screen that the player is looking at: a node that opens now is opened from it.
UiView* ScreenInFront() {
    UiView* front = nullptr;
    for (UiView* view : Views::All()) {
        const bool screen = view->Options.layer == ViewLayer::Panel && view->Options.closes_on_back;
        if (screen && view->IsVisible() && (!front || view->ShowOrder() > front->ShowOrder())) front = view;
    }
    return front;
}

Routine ReturnAsync(Handle<UiGraph> graph, UiGraph::Place place) {
    co_await UiDependencyLoader::LoadDependency(*place.trail.back());
    if (!graph) co_return;
    GraphNodeLoader::ResetAllGraph(graph->Name);
    graph->Return(std::move(place));
}

/// How Back comes to the screen in front once a node of this graph, which is about to open, has closed. The node's
/// own graph retraces its own steps; a screen of another graph gets its place back, trail and all; one of no graph
/// (a drawer of the dock) just shows again.
std::function<void()> WayBackFrom(const std::string& graph_name) {
    UiView* front = ScreenInFront();
    if (!front || graph_name == DockGraph::kName) return {};
    for (UiGraph* opener : Graphs::All()) {
        const GraphNode* node = opener->ActiveNode();
        if (!node || std::ranges::count(node->show, front->Id) == 0) continue;
        if (opener->Name == graph_name) return {};
        return [graph = Handle<UiGraph>(opener), place = opener->Where()] {
            if (graph) GameManager::Run(ReturnAsync(graph, place));
        };
    }
    return [view = Handle<UiView>(front)] {
        if (view) view->Show();
    };
}

/// The graph, unless it is missing or at that node already.
UiGraph* GraphToMove(const std::string& controller_name, const std::string& node_name) {
    UiGraph* graph = Graphs::Find(controller_name);
    if (!graph) LogDebug("not found graph controller for {0},{1}", controller_name, node_name);
    return graph && !graph->IsAt(node_name) ? graph : nullptr;
}

}  // namespace

GraphNodeLoader::GraphNodeLoader(Button& button, std::string controller_name, std::string node_name) {
    button.Clicked.Listen(this, [=] { LoadNode(controller_name, node_name); });
}

void GraphNodeLoader::LoadNode(const std::string& controller_name, const std::string& node_name) {
    LogDebug("LoadNode ----------- {0}", node_name);
    // A screen that sends its own graph home leaves for the screen that it was opened from, as Back would.
    if (node_name == UiGraph::kDefaultNode) {
        if (UiGraph* graph = GraphToMove(controller_name, node_name)) {
            ResetAllGraph(controller_name);
            graph->Leave();
        }
        return;
    }
    std::function<void()> way_back = WayBackFrom(controller_name);
    ResetAllGraph(controller_name);
    UiGraph* graph = GraphToMove(controller_name, node_name);
    if (const GraphNode* node = graph ? graph->FindNode(node_name) : nullptr) {
        GameManager::Run(LoadNodeAsync(graph, *node, PageSound::IfEffectsAreOn, std::move(way_back)));
    }
}

void GraphNodeLoader::LoadNodeNoReset(const std::string& controller_name, const std::string& node_name) {
    if (UiGraph* graph = GraphToMove(controller_name, node_name)) Enter(*graph, node_name, PageSound::Always);
}

Routine GraphNodeLoader::LoadNodeByNameAsync(std::string graph_name, std::string node_name) {
    UiGraph* graph = Graphs::Find(graph_name);
    if (const GraphNode* node = graph ? graph->FindNode(node_name) : nullptr) {
        co_await LoadNodeAsync(graph, *node, PageSound::Always);
    }
}

void GraphNodeLoader::ResetAllGraph(const std::string& graph_name) {
    if (graph_name == DockGraph::kName) return;
    for (UiGraph* graph : Graphs::All()) {
        if (graph->Name != graph_name && graph->ActiveNode() && !graph->IsAt(UiGraph::kDefaultNode)) {
            graph->GoTo(UiGraph::kDefaultNode);
        }
    }
}

void GraphNodeLoader::ForgetNode(NodeId node) {
    UiGraph* graph = Graphs::Find(std::string(node.graph));
    if (!graph || !graph->ActiveNode() || graph->IsAt(std::string(node.name))) return;
    UiGraph::Place place = graph->Where();
    if (std::erase_if(place.trail, [&](const GraphNode* each) { return each->name == node.name; }) == 0) return;
    graph->Return(std::move(place));  // the open node's views are shown already, and show nothing again
}

bool GraphNodeLoader::HasNode(const std::string& controller_name, const std::string& node_name) {
    const UiGraph* graph = Graphs::Find(controller_name);
    return graph && graph->FindNode(node_name);
}

void GraphHelper::GoToLevel3GraphNode(const std::string& node_name) {
    if (!*GameManager::Settings) return;
    if (UiGraph* graph = Graphs::Find(GameManager::Settings->GetLevel3Name())) graph->GoTo(node_name);
}

void UiListener::OnHudShow() {
    if (!WorldLoader::IsReady()) return;
    GraphNodeLoader::LoadNode(DockGraph::kName,
                              BattleState::IsBattleActive ? DockGraph::kInBattle : DockGraph::kOutOfBattle);
}

void UiListener::OnHudHide() {
    if (!WorldLoader::IsReady() || BattleState::IsBattleActive) return;
    LogDebug("------- on hud hide {0}", BattleState::IsBattleActive);
    GraphNodeLoader::LoadNode(DockGraph::kName, DockGraph::kEmpty);
}

void UiListener::OnFirstActivated() {
    UiView* view = Object().Get<UiView>();
    if (!view) return;
    view->ShowStarted.Listen(this, OnHudShow);
    view->HideStarted.Listen(this, OnHudHide);
}

}  // namespace vesk
