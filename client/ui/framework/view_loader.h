#pragma once

#include <set>

#include "engine/assets/operation.h"
#include "engine/views/graph.h"
#include "engine/views/widgets.h"

namespace vesk {

/// Makes views from their templates when they are first needed. They then live as long as their scene.
class UiDependencyLoader final : public Singleton<UiDependencyLoader> {
public:
    /// Makes the missing views that the node shows, in order, up to the first that can't be made.
    static Routine LoadDependency(GraphNode node);
    static Routine LoadDependencyByNodeName(std::string graph_name, std::string node_name);
    static Routine LoadDependencyByViewName(std::string view_category, std::string view_name);
    /// The same by the key of the view's template.
    static Routine LoadByKey(std::string key);
    /// Starts making a view that its scene comes with, or joins those who wait for it; it starts as its options say.
    /// There is nothing to wait for if it exists or can't be made.
    static AssetOperation Make(const std::string& key);
    /// Whether the view of this key is being made because it was asked for, so that it starts hidden whatever its
    /// options say: whoever asked shows it when it wants it. Only the view's template asks, once.
    static bool TakeMadeHidden(const std::string& key);

private:
    static AssetOperation Make(const std::string& key, bool hidden);

    /// The keys of the views that are being made hidden.
    std::set<std::string> hidden_;

    /// Those who ask for a view that is being made share that one operation.
    std::map<std::string, AssetOperation> pending_;
};

/// Makes a button show a view that exists, at once.
class UiViewLoader : Owner {
public:
    UiViewLoader(Button& button, std::string category_name, std::string view_name) {
        button.Clicked.Listen(this, [=] { Views::Show(category_name, view_name, /*instant=*/true); });
    }
};

}  // namespace vesk
