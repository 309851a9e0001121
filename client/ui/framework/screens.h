#pragma once

#include "client/ui/framework/nodes.h"
#include "engine/views/graph.h"

namespace vesk {

/// The game's scenes, in the order that a player meets them; the ladder mini-app's, a mode of its own; then the
/// developers' scenes, which open in place of the game.
enum class Stage { Launch, SignIn, Creation, World, Ladder, BattleTest, Debug };

/// The scene of the ladder mini-app.
inline constexpr const char* kLadderScene = "zozur";

/// One row of a folder's table of screens. Most need only a layout and a node.
struct ScreenInfo {
    /// The QML file's path from the project's root.
    std::string layout;
    /// By default the category "用户界面" and the class's name without "视图_".
    ViewId view;
    /// Escape closes what is on the layer `Panel`; elsewhere it is up to the layout's own close button.
    ViewLayer layer = ViewLayer::Panel;
    /// Escape also runs its view's `Close` on another layer, when nothing in front takes the key.
    bool closes_on_back = false;
    /// The navigation node that shows it: a constant of `nodes` if anything else leads there.
    NodeId node;
    /// The scenes that make it, hidden, as they load. Otherwise it is made when it is first asked for.
    std::vector<Stage> with;
    bool starts_visible = false;
    bool disabled_while_hidden = false;
    float auto_hide_seconds = 0;
    /// Adds further components beside it.
    SceneObject::Builder companions;
};

/// The table of screens, graphs and scene objects, to which each folder adds its own when the game starts.
class Screens {
public:
    static constexpr std::string_view kCommonCategory = "用户界面";
    /// The catalogue's label for the screens that come with the world, which its loader makes one by one.
    /// The portrait game asks for it with "Portrait" in front.
    static constexpr std::string_view kWorldLabel = "Level3_UI";

    /// `T` is the view model: a screen, or any other component.
    template <class T>
    static void Add(ScreenInfo info) {
        Add(typeid(T), std::move(info), [](SceneObject& object) -> Bindable& { return object.Add<T>(); });
    }

    /// The node, which is made if need be, for a folder to give it hide lists or transitions.
    static GraphNode& Node(const std::string& graph, const std::string& name);
    static GraphNode& Node(NodeId node) { return Node(std::string(node.graph), std::string(node.name)); }
    /// Whether a screen was added that this node shows.
    static bool Shows(NodeId node);
    /// Adds what is no screen to a scene: managers, cameras. They are built in the order of these calls, before the
    /// scene's screens, and none is created until all are built.
    static void AddToScene(Stage stage, SceneObject::Builder build);

    /// Fills a scene: the view loader, the graphs, and what was added for that stage.
    static void Build(Stage stage, SceneObject& scene);

    /// Empty for a class that is not in the table.
    static ViewId ViewOf(const std::type_info& type);
    /// The view whose template has this key in the catalogue.
    static const ViewId* ViewWithKey(std::string_view key);

private:
    static void Add(const std::type_info& type, ScreenInfo info, Bindable& (*add_view_model)(SceneObject&));
};

/// The key of a view's template in the catalogue.
inline std::string ViewAddressKey(const ViewId& view) {
    return view.category + "_" + view.name;
}

}  // namespace vesk
