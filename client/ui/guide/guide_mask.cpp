/*
 * Drives the guide's overlay, a mask whose hole starts larger than the canvas and closes in on a
 * widget. `SetTarget` sets the starting size and shows the view; from then on each late update,
 * while the view is visible, takes the target's current bounds, eases the size and passes the
 * rectangles to the layout. The position is not eased, so the hole stays centred on a moving
 * target.
 */
#include "client/ui/guide/guide_mask.h"

#include "client/ui/framework/base_view_model.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/notices/toast.h"
#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace vesk {
namespace {

/// One exact step of a critically damped spring that covers most of its way in `settle_seconds`.
void SmoothDamp(Vec2& value, Vec2& velocity, Vec2 goal, float settle_seconds, float seconds) {
    // The floor keeps a settle time of 0 from dividing by zero. With 0.2 s the rate is 10: a gap
    // of 100 at rest, after a step of 0.02 s, has drift 20 and decay 0.819, which leaves about
    // 98.2.
    const float rate = 2 / std::max(settle_seconds, 1e-4f);
    const Vec2 gap = value - goal;
    const Vec2 drift = (velocity + rate * gap) * seconds;
    const float decay = std::exp(-rate * seconds);
    value = goal + (gap + drift) * decay;
    velocity = (velocity - rate * drift) * decay;
}

}  // namespace

void 新手指引::OnFirstActivated() {
    BindingHelper::AddSource(ClassName(), *this);
}

void BoundRect::Set(const Rect& rect) {
    // In whole units, so that a settled hole changes nothing and the mask's pieces meet without a seam.
    X = std::round(rect.x);
    Y = std::round(rect.y);
    Width = std::round(rect.width);
    Height = std::round(rect.height);
}

void GuidanceEventPenetrate::Follow() {
    // With no target, or one without bounds, the opening is empty and lets no tap through.
    Set(target_ ? target_->Bounds().value_or(Rect()) : Rect());
}

void RectGuidanceController::OnCreated() {
    Singleton::OnCreated();
    Text = Object().GetOrAdd<新手指引>();
    我知道了 = [] { GuideManager::Instance->我知道了(); };
    跳过教程 = [] { GuideManager::Instance->跳过教程(); };
}

void RectGuidanceController::SetTarget(Widget& target, const std::string& message, bool is_pause_game, float timer) {
    Text->Message = message;
    Target = target;
    shrink_time_ = timer;
    is_pause_game_ = is_pause_game;
    Opening->SetTarget(GuideManager::ForceClickTarget ? &target : nullptr);

    const Vec2 canvas = Platform::Get().device.CanvasSize();
    center_ = target.Bounds().value_or(Rect{0, 0, canvas.x, canvas.y}).Center();
    // The distance to the farthest corner, so that the hole first covers the whole canvas. On 1920
    // by 1080 with the centre at (400, 300), the larger sides are 1520 and 780, which gives about
    // 1708.
    half_size_ = Vec2(glm::length(glm::max(center_, canvas - center_)));
    // Speed left over from the previous step would otherwise carry into this one.
    shrink_velocity_ = Vec2(0);
    LogDebug("_currentOffsetX = {0},_currentOffsetY = {1}", half_size_.x, half_size_.y);
    Object().Get<UiView>()->Show(/*instant=*/true);
}

void RectGuidanceController::ClearTaget() {
    Target = nullptr;
    Object().Get<UiView>()->Hide(/*instant=*/true);
}

void RectGuidanceController::OnLateUpdate() {
    if (!Object().Get<UiView>()->IsVisible()) return;
    // The target's screen may still be opening, or its row may be gone. The hole then closes altogether.
    const Rect bounds = (Target ? Target->Bounds() : std::nullopt).value_or(Rect{center_.x, center_.y});
    center_ = bounds.Center();
    Shrink(Vec2(bounds.width, bounds.height) / 2.0f);
    Hole->Set({center_.x - half_size_.x, center_.y - half_size_.y, 2 * half_size_.x, 2 * half_size_.y});
    Focus->Set(bounds);
    Opening->Follow();
}

void RectGuidanceController::Shrink(Vec2 goal) {
    if (!is_pause_game_) return SmoothDamp(half_size_, shrink_velocity_, goal, shrink_time_, Clock::DeltaTime());
    const float step = Clock::RealDeltaTime();
    // Dividing by the time that is left keeps the pace even: 0.05 s of 0.2 covers a quarter of the
    // gap, the next 0.05 s of 0.15 a third of the rest. Once the time has run out, the goal is
    // taken directly.
    half_size_ = step >= shrink_time_ ? goal : glm::mix(half_size_, goal, step / shrink_time_);
    shrink_time_ -= step;
}

void RectGuidanceController::OnBlankTap() {
    视图_冒泡消息::ShowMessage(GuideManager::ForceClickTarget
                                   ? "点击<color=orange>高亮位置</color>继续。（也可以<color=red>跳过教程</color>）"
                                   : "点击<color=orange>我知道了</color>继续。（也可以<color=red>跳过教程</color>）");
}

}  // namespace vesk
