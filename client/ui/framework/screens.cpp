/*
 * Keeps one table of screens, navigation nodes and scene parts, and builds scenes from it. Each
 * screen becomes a builder, which the asset catalogue gets as a template and which Build runs
 * directly for the stages that the screen comes with, except World. Registration has to come
 * before Build, since a scene's graphs receive copies of the nodes and miss what is added later.
 */
#include "client/ui/framework/screens.h"

#include <typeindex>

#include "client/ui/framework/view_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/statics.h"

namespace vesk {
namespace {

constexpr std::string_view kScreenPrefix = "视图_";

struct Screen {
    std::type_index type;
    ViewId view;
    std::vector<Stage> with;
    SceneObject::Builder build;
};

// Screens and nodes lie in deques because Node hands out references and ViewWithKey pointers into
// them, which stay valid while entries are added at the end.
struct Table {
    std::deque<Screen> screens;
    std::map<std::string, std::deque<GraphNode>> graphs;
    std::vector<std::pair<Stage, SceneObject::Builder>> scene_parts;
};
Static<Table> table;

bool ComesWith(const Screen& screen, Stage stage) {
    return std::ranges::count(screen.with, stage) > 0;
}

}  // namespace

void Screens::Add(const std::type_info& type, ScreenInfo info, Bindable& (*add_view_model)(SceneObject&)) {
    if (info.view.category.empty()) info.view.category = kCommonCategory;
    if (info.view.name.empty()) {
        // A class 视图_背包 gets the name 背包 and, in the default category, the key 用户界面_背包; a class
        // name without the prefix is kept whole.
        const std::string name = TypeName(type);
        info.view.name = name.substr(name.starts_with(kScreenPrefix) ? kScreenPrefix.size() : 0);
    }
    const ViewOptions options{.layout = info.layout,
                              .layer = info.layer,
                              .closes_on_back = info.layer == ViewLayer::Panel || info.closes_on_back,
                              .starts_visible = info.starts_visible,
                              .disabled_while_hidden = info.disabled_while_hidden,
                              .auto_hide_seconds = info.auto_hide_seconds};
    const auto build = [id = info.view, options, add_view_model, companions = info.companions](SceneObject& object) {
        ViewOptions made = options;
        // Taking the mark removes it, so only this one instance is forced hidden; the captured
        // options stay as registered.
        if (UiDependencyLoader::TakeMadeHidden(ViewAddressKey(id))) made.starts_visible = false;
        UiView& view = object.Add<UiView>(id, made);
        view.ViewModel = add_view_model(object);
        if (companions) companions(object);
    };
    const Screen& screen = table->screens.emplace_back(Screen{type, info.view, info.with, build});

    std::vector<std::string> labels;
    if (ComesWith(screen, Stage::World)) labels = {std::string(kWorldLabel), Format("Portrait{0}", kWorldLabel)};
    Assets::AddTemplate(ViewAddressKey(info.view), build, labels);
    // Screens may share a node: its show list grows in the order of registration, in which
    // LoadDependency makes them.
    if (!info.node.graph.empty()) Node(info.node).show.push_back(info.view);
}

GraphNode& Screens::Node(const std::string& graph, const std::string& name) {
    std::deque<GraphNode>& nodes = table->graphs[graph];
    const auto found = std::ranges::find(nodes, name, &GraphNode::name);
    return found != nodes.end() ? *found : nodes.emplace_back(GraphNode{name});
}

// Looks up without Node, which would create what it fails to find. A node made only for its hide
// lists shows nothing and gives false.
bool Screens::Shows(NodeId node) {
    const auto graph = table->graphs.find(std::string(node.graph));
    if (graph == table->graphs.end()) return false;
    const auto found = std::ranges::find(graph->second, node.name, &GraphNode::name);
    return found != graph->second.end() && !found->show.empty();
}

void Screens::AddToScene(Stage stage, SceneObject::Builder build) {
    table->scene_parts.emplace_back(stage, std::move(build));
}

void Screens::Build(Stage stage, SceneObject& scene) {
    SceneObject& views = scene.AddChild("Views");
    views.Add<UiDependencyLoader>();
    for (const auto& [name, nodes] : table->graphs) views.Add<UiGraph>(name, std::vector(nodes.begin(), nodes.end()));
    for (const auto& [part_stage, build] : table->scene_parts) {
        if (part_stage == stage) build(scene);
    }
    if (stage == Stage::World) return;  // its loader makes them, by their label
    for (const Screen& screen : table->screens) {
        if (ComesWith(screen, stage)) scene.AddChild(ViewAddressKey(screen.view), screen.build);
    }
}

ViewId Screens::ViewOf(const std::type_info& type) {
    const auto found = std::ranges::find(table->screens, std::type_index(type), &Screen::type);
    return found == table->screens.end() ? ViewId() : found->view;
}

// Compares whole keys instead of splitting one, since a category or name may hold an underscore
// itself.
const ViewId* Screens::ViewWithKey(std::string_view key) {
    const auto found =
        std::ranges::find(table->screens, key, [](const Screen& screen) { return ViewAddressKey(screen.view); });
    return found == table->screens.end() ? nullptr : &found->view;
}

}  // namespace vesk
