#pragma once

#include <functional>

#include "engine/views/view.h"

namespace vesk {

/// Named events of the user interface, such as "战斗开始". They arrive at the start of the next frame.
class GameEvents {
public:
    static inline constinit Signal<const std::string&> Received;

    static void Send(std::string name);
    static void Deliver();
};

struct GraphNode {
    struct Transition {
        std::string event;
        std::string node;
    };

    std::string name;
    std::vector<ViewId> show;  ///< on entering
    std::vector<ViewId> hide;  ///< on entering
    /// Leaving hides what it showed, unless the next node shows that too.
    bool hides_on_leaving = true;
    std::vector<Transition> transitions;
};

/// A navigation graph: named nodes, of which one is active. Every graph has the node "default", which closes it.
class UiGraph final : public Component {
public:
    static constexpr std::string_view kDefaultNode = "default";

    /// It enters `start_node` at its first activation, unless it was sent somewhere before that.
    UiGraph(std::string name, std::vector<GraphNode> nodes, std::string start_node = std::string(kDefaultNode));

    const std::string Name;

    const GraphNode* FindNode(std::string_view name) const;
    const GraphNode* ActiveNode() const { return active_; }
    bool IsAt(std::string_view name) const { return active_ && active_->name == name; }

    /// Enters the node, even if it is the active one. Views that don't exist are passed over. False if there is no
    /// such node.
    bool GoTo(std::string_view name);
    /// To the node that led here, or else to "default" and on along the way back.
    void Back();
    /// To "default" at once, and on along the way back: the graph's screens are done with.
    void Leave();

    /// Where the graph stands: the nodes that Back retraces, and where it leads once they are spent.
    struct Place {
        std::vector<const GraphNode*> trail;
        std::function<void()> way_back;
    };
    Place Where() const { return {trail_, way_back_}; }
    /// Enters the place's last node with its trail and its way back.
    void Return(Place place);
    /// What Back does after it has left the trail's first node, such as reopening the screen of another graph that
    /// led here. Going to "default" in any other way forgets it.
    void SetWayBack(std::function<void()> way_back) { way_back_ = std::move(way_back); }

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;
    void OnGameEvent(const std::string& event);
    void Enter(const GraphNode& node);

    std::vector<GraphNode> nodes_;
    std::string start_node_;
    const GraphNode* active_ = nullptr;
    std::vector<const GraphNode*> trail_;  // from the first node after "default" to the active one
    std::function<void()> way_back_;
    uint32_t entries_ = 0;
};

/// The live graphs, in the order of their creation.
class Graphs {
public:
    static std::vector<UiGraph*> All();
    static UiGraph* Find(std::string_view name);
};

}  // namespace vesk
