#include "client/battle/input/register.h"

#include "client/battle/input/auto_commands.h"
#include "client/battle/input/battle_screen.h"
#include "client/battle/input/command_panel.h"
#include "client/battle/input/command_steps.h"
#include "client/battle/input/pickers.h"
#include "client/ui/framework/screens.h"

namespace vesk {
namespace {

/// They all come with the world, since the battle enters their nodes without waiting for a load.
template <class T>
void AddView(const std::string& name, std::string_view layout, ViewLayer layer, std::vector<const char*> nodes) {
    const ViewId view{std::string(Screens::kCommonCategory), name};
    Screens::Add<T>({.layout = Format("client/battle/input/{0}.qml", layout),
                     .view = view,
                     .layer = layer,
                     .with = {Stage::World}});
    for (const char* node : nodes) Screens::Node(BattleGraph::kName, node).show.push_back(view);
}

}  // namespace

void RegisterBattleInput() {
    using enum ViewLayer;
    using Node = BattleGraph;
    Screens::AddToScene(Stage::World, [](SceneObject& scene) {
        SceneObject& pickers = scene.AddChild("BattlePickers");
        pickers.Add<BI_道具>();
        pickers.Add<BI_召唤>();
    });
    Screens::Node(BattleGraph::kName, Node::kNoCommands);
    AddView<战斗界面>("战斗界面", "BattleScreen", Hud, {});
    AddView<视图_战斗_自动指令>("战斗_自动指令", "AutoCommands", Hud, {Node::kWaiting});
    AddView<视图_战斗_手动指令>("战斗_手动指令", "CommandPanel", Hud,
                                {Node::kCharacterCommands, Node::kGeneralCommands});
    AddView<TargetPrompt>("战斗_选择目标", "TargetPrompt", Panel,
                          {Node::kAttackTarget, Node::kCharacterItemTarget, Node::kGeneralItemTarget});
    AddView<CommandStep>("战斗_道具", "ItemPicker", Panel, {Node::kCharacterItems, Node::kGeneralItems});
    AddView<CommandStep>("战斗_召唤", "GeneralPicker", Panel, {Node::kSummon});
}

}  // namespace vesk
