#pragma once

#include "client/ui/screen.h"
#include "engine/motion/tween.h"
#include "shared/protocol/messages/bell.h"

namespace vesk {

/// The bell's dialog: a shout that every player on the server sees. The server decides what it costs and whether it
/// goes.
class 视图_铃铛发送界面 final : public BaseViewModel<视图_铃铛发送界面> {
public:
    Property<std::string> Content{this, "Content"};
    Action 点击确定发送{this, "点击确定发送",
                        [this] { NetworkFactory::Send(request::千里传音_发送消息{.Message = Content}); }};

    /// Shows the dialog, animated.
    void OnOpenConfirmPanelEvent();
    /// Makes the dialog if need be and opens it: for the chat's bell button.
    static void Open();
};

/// The bell's marquee over the world: the latest shout crosses the strip once from right to left, and the strip hides.
class 视图_铃铛滚动界面 final : public BaseViewModel<视图_铃铛滚动界面> {
public:
    /// The one line that moves.
    struct MovingText final : Widget {
        using Widget::Widget;

        Property<std::string> Text{this, "Text"};
        /// Its left edge, from the strip's left edge.
        Property<float> X{this, "X"};
    };

    /// Units a second.
    static constexpr float kMoveSpeed = 120;

    MovingText MyText{this, "MyText"};
    Widget ScrollView{this, "ScrollView"};
    float MoveSpeed = kMoveSpeed;
    // Nothing writes these; the layout may name them.
    Property<std::string> PlayerName{this, "PlayerName"};
    Property<std::string> Content{this, "Content"};

    /// The seconds that the current line takes to cross.
    float Duration() const { return duration_; }

private:
    void On千里传音_显示消息(const push::千里传音_显示消息& push);
    Routine 开始播放(std::string sender, std::string message);

    Tween dot;
    float duration_ = 0;
    PushHandler shout_{this, &视图_铃铛滚动界面::On千里传音_显示消息, Via::Both};
};

}  // namespace vesk
