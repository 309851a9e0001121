/*
 * Registers the layouts that stand over the world, each with its view model and, where needed, a
 * layer, a navigation node or a stage. The dock, the task bar and the minimap dial share one node,
 * whose views the other dock nodes are then told to hide. The last step ties the server's NPC menu
 * prompt to its panel.
 */
#include "client/world/hud/register.h"

#include "client/net/server_prompts.h"
#include "client/ui/framework/navigation.h"
#include "client/world/hud/attribute_tip.h"
#include "client/world/hud/dock.h"
#include "client/world/hud/hud.h"
#include "client/world/hud/minimap_dial.h"
#include "client/world/hud/npc_menu.h"
#include "client/world/hud/opening_story.h"
#include "client/world/hud/target_picker.h"
#include "client/world/hud/task_bar.h"
#include "client/world/hud/task_progress.h"

namespace vesk {
namespace {

/// The dock's nodes leave their views up when another graph opens and sends the dock to "default".
void ConnectDockNodes() {
    GraphNode& shown = Screens::Node(DockGraph::kName, DockGraph::kOutOfBattle);
    shown.hides_on_leaving = false;
    // Both nodes take over the whole show list, so a view registered on the out-of-battle node
    // needs no entry of its own here.
    for (const char* name : {DockGraph::kInBattle, DockGraph::kEmpty})
        Screens::Node(DockGraph::kName, name).hide = shown.show;
}

}  // namespace

void RegisterHud() {
    using enum ViewLayer;
    const NodeId dock{DockGraph::kName, DockGraph::kOutOfBattle};
    const std::vector world{Stage::World};

    Screens::Add<视图_HUD>({.layout = "client/world/hud/Hud.qml",
                            .layer = Hud,
                            .with = world,
                            .starts_visible = true,
                            .companions = [](SceneObject& object) { object.Add<UiListener>(); }});
    Screens::Add<视图_Dock>({.layout = "client/world/hud/Dock.qml", .layer = Hud, .node = dock, .with = world});
    Screens::Add<DockDrawer>({.layout = "client/world/hud/DockDrawer.qml", .with = world});
    Screens::Add<视图_任务栏>({.layout = "client/world/hud/TaskBar.qml", .layer = Hud, .node = dock, .with = world});
    Screens::Add<视图_小地图HUD>(
        {.layout = "client/world/hud/MinimapDial.qml", .layer = Hud, .node = dock, .with = world});
    // Has to follow the screens registered on the dock node, since it reads that node's show list
    // as it stands now; a later one would be absent from the hide lists.
    ConnectDockNodes();

    // The dial's OpenMap command loads this node.
    Screens::Add<视图_小地图>({.layout = "client/world/hud/Minimap.qml", .node = nodes::小地图, .with = world});
    Screens::Add<视图_选择点击目标>({.layout = "client/world/hud/TargetPicker.qml", .with = world});
    Screens::Add<视图_NPC交互面板>({.layout = "client/world/hud/NpcMenu.qml"});
    Screens::Add<视图_NPC对话面板>({.layout = "client/world/hud/NpcAdvice.qml"});
    Screens::Add<视图_任务进度条>({.layout = "client/world/hud/TaskProgress.qml", .layer = Dialog, .with = world});
    // The story ends by loading "default" in this same graph, so the graph name here has to match
    // the one used there.
    Screens::Add<视图_初始剧情>(
        {.layout = "client/world/hud/OpeningStory.qml", .layer = Dialog, .node = {"其他", "初始剧情"}});
    Screens::Add<视图_属性提升提示>({.layout = "client/world/hud/AttributeTip.qml", .layer = Toast, .with = world});
    // The static method answers, since it can wait for the panel to load before filling it.
    AnswerPrompt<open::NPC交互面板>(&视图_NPC交互面板::OnOpenNpcMenuAsync);
}

}  // namespace vesk
