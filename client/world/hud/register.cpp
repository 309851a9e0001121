#include "client/world/hud/register.h"

#include "client/ui/framework/navigation.h"
#include "client/world/hud/dock.h"
#include "client/world/hud/hud.h"

namespace vesk {
namespace {

/// The dock's nodes leave their views up when another graph opens and sends the dock to "default".
void ConnectDockNodes() {
    GraphNode& shown = Screens::Node(DockGraph::kName, DockGraph::kOutOfBattle);
    shown.hides_on_leaving = false;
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
    ConnectDockNodes();
}

}  // namespace vesk
