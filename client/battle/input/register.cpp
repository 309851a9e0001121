/*
 * Adds the battle's pickers and views to the world stage and ties the command views to nodes of
 * the battle graph. AddView registers a view and returns its id, which ShowAt then puts on the
 * show or hide list of each node in kNodes. From then on, entering a node decides which command
 * views are up.
 */
#include "client/battle/input/register.h"

#include "client/battle/input/auto_commands.h"
#include "client/battle/input/battle_screen.h"
#include "client/battle/input/command_panel.h"
#include "client/battle/input/command_steps.h"
#include "client/battle/input/pickers.h"
#include "client/ui/framework/screens.h"

namespace vesk {
namespace {

using Node = BattleGraph;

// ShowAt walks this list, so a node left out of it would neither show nor hide a command view.
constexpr const char* kNodes[] = {
    Node::kNoCommands,        Node::kWaiting,        Node::kCharacterCommands, Node::kGeneralCommands,
    Node::kAttackTarget,      Node::kCharacterItems, Node::kGeneralItems,      Node::kCharacterItemTarget,
    Node::kGeneralItemTarget, Node::kSummon};

/// They all come with the world, since the battle enters their nodes without waiting for a load.
template <class T>
ViewId AddView(const std::string& name, std::string_view layout, ViewLayer layer, bool closes_on_back = false) {
    const ViewId view{std::string(Screens::kCommonCategory), name};
    Screens::Add<T>({.layout = Format("client/battle/input/{0}.qml", layout),
                     .view = view,
                     .layer = layer,
                     .closes_on_back = closes_on_back,
                     .with = {Stage::World}});
    return view;
}

/// Only the graph's other named nodes hide it. So it stays when the chat opens and sends the graph to "default".
void ShowAt(const ViewId& view, std::vector<std::string_view> nodes) {
    // A view given only kWaiting goes on that node's show list and on the hide lists of the other
    // nine.
    for (const char* name : kNodes) {
        GraphNode& node = Screens::Node(BattleGraph::kName, name);
        node.hides_on_leaving = false;
        (std::ranges::count(nodes, name) > 0 ? node.show : node.hide).push_back(view);
    }
}

}  // namespace

void RegisterBattleInput() {
    using enum ViewLayer;
    Screens::AddToScene(Stage::World, [](SceneObject& scene) {
        SceneObject& pickers = scene.AddChild("BattlePickers");
        pickers.Add<BI_道具>();
        pickers.Add<BI_召唤>();
    });
    // The id is not passed to ShowAt, so the nodes above leave the screen itself alone.
    AddView<战斗界面>("战斗界面", "BattleScreen", Hud, /*closes_on_back=*/true);
    ShowAt(AddView<视图_战斗_自动指令>("战斗_自动指令", "AutoCommands", Hud), {Node::kWaiting});
    ShowAt(AddView<视图_战斗_手动指令>("战斗_手动指令", "CommandPanel", Hud),
           {Node::kCharacterCommands, Node::kGeneralCommands});
    ShowAt(AddView<TargetPrompt>("战斗_选择目标", "TargetPrompt", Panel),
           {Node::kAttackTarget, Node::kCharacterItemTarget, Node::kGeneralItemTarget});
    ShowAt(AddView<CommandStep>("战斗_道具", "ItemPicker", Panel), {Node::kCharacterItems, Node::kGeneralItems});
    ShowAt(AddView<CommandStep>("战斗_召唤", "GeneralPicker", Panel), {Node::kSummon});
}

}  // namespace vesk
