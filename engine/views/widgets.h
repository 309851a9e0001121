#pragma once

#include "engine/binding/command.h"
#include "engine/binding/property.h"
#include "engine/core/geometry.h"

namespace vesk {

/// A handle on one item of a layout, for logic that must know where it is or steer it. Most items need none.
/// It keeps its state and listeners whether a layout attaches to it now, later or never.
///
///     Button 确定{this, "确定"};          ActionButton { handle: vm.确定 }
class Widget : public Bindable, public BoundMember {
public:
    Widget(MemberHolder holder, const char* name) : BoundMember(holder, name) {}

    Property<bool> Active{this, "Active", true};
    Property<float> Alpha{this, "Alpha", 1};
    /// Set it to give the item the keyboard; the layout keeps it true to life.
    Property<bool> Focused{this, "Focused"};

    /// Where the item is now; nothing while no layout shows it.
    std::optional<Rect> Bounds() const { return Measure ? Measure() : std::nullopt; }
    /// The shell's side of `Bounds`.
    std::function<std::optional<Rect>()> Measure;

    BoundValue Read() override { return Handle<Bindable>(this); }
};

class Button final : public Widget {
public:
    using Widget::Widget;

    Property<bool> Interactable{this, "Interactable", true};
    /// Whether it wears a red dot.
    Property<bool> Badge{this, "Badge"};
    Signal<> Clicked;
    Signal<> LongPressed;
    /// True when the pointer goes down on it, false when it lets go.
    Property<bool> Pressed{this, "Pressed"};

    Action Click{this, "Click", [this] { RaiseIfInteractable(Clicked); }};
    Action LongPress{this, "LongPress", [this] { RaiseIfInteractable(LongPressed); }};

private:
    void RaiseIfInteractable(Signal<>& signal) {
        const auto pin = Holder().Pin();  // a listener may remove the row that holds this button
        if (Interactable) signal.Raise();
    }
};

class ScrollArea final : public Widget {
public:
    using Widget::Widget;

    /// 0 is the bottom and 1 the top. The layout follows it and keeps it true to life.
    Property<float> Position{this, "Position", 1};
    /// The row that was last asked for; -1 for none.
    Property<int32_t> TargetRow{this, "TargetRow", -1};

    void ScrollTo(float position) { Position.SetAndNotify(position); }
    void ScrollToRow(size_t index) { TargetRow.SetAndNotify(static_cast<int32_t>(index)); }
};

}  // namespace vesk
