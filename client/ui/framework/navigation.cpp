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

Routine LoadNodeAsync(Handle<UiGraph> graph, GraphNode node, PageSound sound) {
    co_await UiDependencyLoader::LoadDependency(node);
    if (graph) Enter(*graph, node.name, sound);  // unless its scene has gone meanwhile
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
    ResetAllGraph(controller_name);
    UiGraph* graph = GraphToMove(controller_name, node_name);
    if (const GraphNode* node = graph ? graph->FindNode(node_name) : nullptr) {
        GameManager::Run(LoadNodeAsync(graph, *node, PageSound::IfEffectsAreOn));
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
