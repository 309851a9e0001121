/*
 * Makes the views that a scene lacks, from the templates in the catalogue. Requests end in the
 * two-argument Make, which keeps one operation per key for simultaneous callers to share. Views
 * loaded for a node are marked by key to start hidden, and the template's builder takes that mark
 * through TakeMadeHidden. Without an Instance no view is made.
 */
#include "client/ui/framework/view_loader.h"

#include "client/ui/framework/screens.h"
#include "engine/assets/assets.h"

namespace vesk {

// Views are made one after another, and the first failure ends the loop with the earlier ones
// kept. Instance is checked in each round, as it may go during a wait.
Routine UiDependencyLoader::LoadDependency(GraphNode node) {
    for (const ViewId& view : node.show) {
        if (Views::Find(view.category, view.name)) continue;
        if (!Instance) {
            LogDebug("Instance == null");
            co_return;
        }
        LogDebug("Instance is ok {0}", Instance->Object().Name);
        LogDebug("LoadDependency try load {0},{1} ", view.category, view.name);
        co_await LoadByKey(ViewAddressKey(view));
        // LoadByKey returns no result, so the view's presence tells whether it worked.
        if (!Views::Find(view.category, view.name)) co_return;
        LogDebug("LoadDependency success for {0}", node.name);
    }
}

Routine UiDependencyLoader::LoadDependencyByNodeName(std::string graph_name, std::string node_name) {
    const UiGraph* graph = Graphs::Find(graph_name);
    if (!graph) {
        LogDebug("not found graph controller for {0},{1}", graph_name, node_name);
    } else if (const GraphNode* node = graph->FindNode(node_name)) {
        co_await LoadDependency(*node);
    }
}

Routine UiDependencyLoader::LoadDependencyByViewName(std::string view_category, std::string view_name) {
    return LoadByKey(ViewAddressKey({std::move(view_category), std::move(view_name)}));
}

Routine UiDependencyLoader::LoadByKey(std::string key) {
    const AssetOperation making = Make(key, /*hidden=*/true);
    if (making.IsValid() && co_await making)
        LogDebug("LoadDependency success for {0},{0}", Screens::ViewWithKey(key)->name);
}

AssetOperation UiDependencyLoader::Make(const std::string& key) {
    return Make(key, false);
}

bool UiDependencyLoader::TakeMadeHidden(const std::string& key) {
    return Instance && Instance->hidden_.erase(key) > 0;
}

/// A view that starts visible, made so for whoever asked for it, would be painted over the world until it is next
/// hidden.
AssetOperation UiDependencyLoader::Make(const std::string& key, bool hidden) {
    const ViewId* view = Screens::ViewWithKey(key);
    if (!view) LogWarning("there is no view {0}", key);  // the server may name any
    if (!view || !Instance || Views::Find(view->category, view->name)) return {};

    AssetOperation& pending = Instance->pending_[key];
    // A new entry has to count as done, or nothing would start. Whoever joins a pending operation
    // gets the visibility that its first request set.
    if (!pending.IsDone()) return pending;
    // The mark has to be there before the builder runs and looks for it.
    if (hidden) Instance->hidden_.insert(key);
    pending = Assets::Instantiate(key, {&Instance->Object()});
    return pending;
}

}  // namespace vesk
