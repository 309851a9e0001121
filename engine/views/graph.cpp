/*
 * Moves UI graphs from node to node, showing and hiding views on the way. GameEvents queues names
 * until Deliver raises them, and a graph then follows the matching transition of its active node.
 * Moves by name go through GoTo, which keeps the trail that Back needs, and Enter then changes the
 * views.
 */
#include "engine/views/graph.h"

#include "engine/core/statics.h"

namespace vesk {
namespace {

std::vector<UiGraph*> graphs;
Static<std::vector<std::string>> queued_events;

}  // namespace

void GameEvents::Send(std::string name) {
    queued_events->push_back(std::move(name));
}

void GameEvents::Deliver() {
    // The queue is emptied first, so an event sent by a listener waits for the next Deliver.
    for (const std::string& name : std::exchange(*queued_events, {})) Received.Raise(name);
}

UiGraph::UiGraph(std::string name, std::vector<GraphNode> nodes, std::string start_node)
    : Name(std::move(name)), nodes_(std::move(nodes)), start_node_(std::move(start_node)) {
    // Leave and Return rely on this node. `active_` and `trail_` point into `nodes_`, so nothing
    // may be added to it later.
    if (!FindNode(kDefaultNode)) nodes_.push_back({std::string(kDefaultNode)});
}

const GraphNode* UiGraph::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes_, name, &GraphNode::name);
    return found == nodes_.end() ? nullptr : &*found;
}

bool UiGraph::GoTo(std::string_view name) {
    const GraphNode* node = FindNode(name);
    if (!node || IsDead()) return false;
    // Coming back to a node of the trail cuts off what followed it.
    trail_.erase(name == kDefaultNode ? trail_.begin() : std::ranges::find(trail_, node), trail_.end());
    // With a trail of A, B, C, going to B cuts off B and C and adds B again, which leaves A, B.
    if (name != kDefaultNode) trail_.push_back(node);
    if (name == kDefaultNode) way_back_ = nullptr;
    Enter(*node);
    return true;
}

void UiGraph::Back() {
    if (trail_.size() > 1) {
        GoTo(trail_[trail_.size() - 2]->name);
        return;
    }
    Leave();
}

void UiGraph::Leave() {
    // Taken out first, since GoTo clears `way_back_` on the default node.
    const std::function<void()> way_back = std::move(way_back_);
    GoTo(kDefaultNode);
    if (way_back) way_back();
}

void UiGraph::Return(Place place) {
    // Compared by address: a place from another graph leads to the default node, even if the names
    // are equal.
    const bool own = std::ranges::all_of(place.trail, [this](const GraphNode* node) {
        return std::ranges::any_of(nodes_, [node](const GraphNode& mine) { return &mine == node; });
    });
    if (place.trail.empty() || !own || IsDead()) {
        GoTo(kDefaultNode);
        return;
    }
    trail_ = std::move(place.trail);
    way_back_ = std::move(place.way_back);
    Enter(*trail_.back());
}

void UiGraph::Enter(const GraphNode& node) {
    std::vector<ViewId> hide = node.hide;
    if (const GraphNode* left = std::exchange(active_, &node); left && left->hides_on_leaving) {
        hide.insert(hide.begin(), left->show.begin(), left->show.end());
        // Leaving a node that showed A and B for one that shows B and C hides just A, so B doesn't
        // go off and on.
        std::erase_if(hide, [&](const ViewId& id) { return std::ranges::count(node.show, id) > 0; });
    }
    const uint32_t entry = ++entries_;
    for (const ViewId& id : hide) Views::Hide(id.category, id.name);
    for (const ViewId& id : node.show) {
        if (entry != entries_) return;  // a hook has moved the graph on
        Views::Show(id.category, id.name);
    }
}

void UiGraph::OnCreated() {
    graphs.push_back(this);
    GameEvents::Received.Listen(this, &UiGraph::OnGameEvent);
}

void UiGraph::OnFirstActivated() {
    // If the graph was moved before this point, that node is kept instead of the start node.
    if (!active_) GoTo(start_node_);
}

void UiGraph::OnDestroyed() {
    std::erase(graphs, this);
}

void UiGraph::OnGameEvent(const std::string& event) {
    if (!active_) return;
    const auto found = std::ranges::find(active_->transitions, event, &GraphNode::Transition::event);
    if (found != active_->transitions.end()) GoTo(found->node);
}

std::vector<UiGraph*> Graphs::All() {
    return graphs;
}

UiGraph* Graphs::Find(std::string_view name) {
    // Where names repeat, the graph that was created first is found.
    const auto found = std::ranges::find_if(graphs, [&](UiGraph* graph) { return graph->Name == name; });
    return found == graphs.end() ? nullptr : *found;
}

}  // namespace vesk
