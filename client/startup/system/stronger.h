#pragma once

#include <span>

#include "client/ui/controls/operation_buttons.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/screen.h"

namespace vesk {

/// The hero's level, which the HUD tells whenever it changes, and again whenever it is asked.
struct HeroLevelMessage {
    int32_t Level = 0;
};
/// Asks for the hero's level to be told again: a screen that is made later missed the news.
struct HeroLevelAskedMessage {};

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

    ObservableList<Advice> AdviceList{this, "AdviceList"};
    Property<bool> ShowQQ{this, "ShowQQ"};
    Button 加入QQ群{this, "加入QQ群"};

private:
    void OnStart() override;
    void OnShowStart() override;

    SubOperationSender join_{加入QQ群, "申请加入QQ群"};
    /// The hero's level, as the HUD last told it; none without a HUD.
    int32_t hero_level_ = 0;
    MessageHandler<HeroLevelMessage> level_{this, [this](const HeroLevelMessage& news) { hero_level_ = news.Level; }};
};

}  // namespace vesk
