#pragma once

#include <span>

#include "client/ui/controls/operation_buttons.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/screen.h"

namespace vesk {

/// "I want to become stronger": the ways to grow, and from level 30 on the players' chat group.
class 视图_我要变强 final : public BaseViewModel<视图_我要变强> {
public:
    struct Advice : Bindable {
        Property<std::string> Icon{this, "Icon"};
        Property<std::string> Title{this, "Title"};
        Property<std::string> Detail{this, "Detail"};
        /// Absent if no screen goes with it.
        Command GoCommand{this, "GoCommand"};
    };

    /// A way to grow, and the node of the screen that it leads to.
    struct Way {
        const char* icon;
        const char* title;
        const char* detail;
        NodeId node;
    };
    static std::span<const Way> Ways();

    /// Set by the HUD, which knows the hero's level.
    static inline Static<std::function<int32_t()>> PlayerLevel;

    ObservableList<Advice> AdviceList{this, "AdviceList"};
    Property<bool> ShowQQ{this, "ShowQQ"};
    Button 加入QQ群{this, "加入QQ群"};

private:
    void OnStart() override;
    void OnShowStart() override;

    SubOperationSender join_{加入QQ群, "申请加入QQ群"};
};

}  // namespace vesk
