#pragma once

#include "engine/views/view.h"
#include "engine/views/widgets.h"

namespace vesk {

/// The words of the guide's overlay.
class 新手指引 final : public Singleton<新手指引> {
public:
    Property<std::string> Message{this, "Message"};
    Property<bool> ForceClickTarget{this, "ForceClickTarget"};

private:
    void OnFirstActivated() override;
};

/// A rectangle of the canvas, y up, for a layout.
struct BoundRect : Bindable {
    Property<float> X{this, "X"}, Y{this, "Y"}, Width{this, "Width"}, Height{this, "Height"};

    void Set(const Rect& rect);
};

/// The part of the mask that lets taps through.
class GuidanceEventPenetrate final : public BoundRect {
public:
    /// Null for a mask that takes every tap.
    void SetTarget(Widget* target) { target_ = target; }
    void Follow();

private:
    Handle<Widget> target_;
};

/// The guide's overlay: a dark mask with a hole that closes in on the target, and then follows it.
class RectGuidanceController final : public Singleton<RectGuidanceController> {
public:
    Property<Handle<新手指引>> Text{this, "Text"};
    Property<std::shared_ptr<BoundRect>> Hole{this, "Hole", std::make_shared<BoundRect>()};
    /// The target itself, for the marker; empty while it is not on screen.
    Property<std::shared_ptr<BoundRect>> Focus{this, "Focus", std::make_shared<BoundRect>()};
    Property<std::shared_ptr<GuidanceEventPenetrate>> Opening{this, "Opening",
                                                              std::make_shared<GuidanceEventPenetrate>()};
    /// Where the hint box stands: 1 at the top, 0 at the bottom.
    Property<float> TextContainer{this, "TextContainer"};

    Action 点击空白{this, "点击空白", &RectGuidanceController::OnBlankTap};
    Action 我知道了{this, "我知道了"};
    Action 跳过教程{this, "跳过教程"};

    /// The hole takes `timer` seconds to close in: smoothly, or evenly on the real clock if the game is paused.
    void SetTarget(Widget& target, const std::string& message, bool is_pause_game, float timer);
    void ClearTaget();

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnBlankTap();
    void Shrink(Vec2 goal);

    Handle<Widget> Target;
    Vec2 center_{0};
    Vec2 half_size_{0};
    Vec2 shrink_velocity_{0};
    float shrink_time_ = 0.5f;
    bool is_pause_game_ = false;
};

}  // namespace vesk
