#pragma once

#include "client/ui/framework/nodes.h"
#include "engine/views/graph.h"
#include "engine/views/widgets.h"

namespace vesk {

/// The side bar of the world: the one graph whose nodes leave the other graphs alone.
struct DockGraph {
    static constexpr const char* kName = "Dock";
    static constexpr const char* kOutOfBattle = "非战斗边栏";
    static constexpr const char* kInBattle = "战斗边栏";
    static constexpr const char* kEmpty = "空节点";
};

/// The way to open a screen through its navigation node. As a member, it makes a button do so.
class GraphNodeLoader : Owner {
public:
    GraphNodeLoader(Button& button, std::string controller_name, std::string node_name);

    /// Closes the other graphs, makes the node's missing views, and goes there.
    static void LoadNode(const std::string& controller_name, const std::string& node_name);
    static void LoadNode(NodeId node) { LoadNode(std::string(node.graph), std::string(node.name)); }
    /// Goes there at once, showing only the views that exist, and leaves the other graphs alone.
    static void LoadNodeNoReset(const std::string& controller_name, const std::string& node_name);
    /// Makes the views and enters the node, even if it is the active one. It leaves the other graphs alone.
    static Routine LoadNodeByNameAsync(std::string graph_name, std::string node_name);
    /// Sends every graph but the one named to "default".
    static void ResetAllGraph(const std::string& graph_name);

    /// Takes the node out of its graph's way back, so that Back no longer leads there: a page that the player has
    /// left for good, such as the list of factions to join once one is joined. The node open stays so.
    static void ForgetNode(NodeId node);

    static bool HasNode(const std::string& controller_name, const std::string& node_name);
    static bool HasNode(NodeId node) { return HasNode(std::string(node.graph), std::string(node.name)); }
};

struct GraphHelper {
    /// Within the world stage's own graph.
    static void GoToLevel3GraphNode(const std::string& node_name);
};

/// Sits beside the HUD's view: the dock comes and goes with it.
class UiListener final : public Component {
public:
    static void OnHudShow();
    static void OnHudHide();

private:
    /// Not before, since a screen discards its view's listeners when it is created.
    void OnFirstActivated() override;
};

}  // namespace vesk
