/*
 * Ties a layout's item to a widget of the view model, in both directions: the widget's visibility,
 * opacity, focus and scroll wishes reach the item, while the item's bounds, focus and scroll
 * position go back. Attaching waits until the layout has finished setting the link up, and a new
 * handle first undoes the old tie. The listeners hang on one attachment object, so dropping it
 * ends them together. Scroll wishes are only noted when they come, and carried out in the frame's
 * layout phase.
 */
#include "shell/bridge/widget_link.h"

#include "engine/core/frame.h"
#include "shell/bridge/bridge.h"
#include "shell/window.h"

namespace vesk::shell {
namespace {

/// The views' own number for `positionViewAtIndex(…, Beginning)`.
constexpr int kRowAtTop = 0;

// Qt measures y down from the top, but the result measures it up from the stage's bottom edge: on
// a stage 1000 high, an item whose bottom is at 300 gets y 700. A hidden item, or one outside a
// `Window`, gives nothing.
std::optional<Rect> BoundsOf(const QQuickItem* item) {
    auto* window = item && item->isVisible() ? qobject_cast<Window*>(item->window()) : nullptr;
    if (!window) return std::nullopt;
    const QRectF area = item->mapRectToItem(&window->Stage(), {0, 0, item->width(), item->height()});
    return Rect{float(area.x()), float(window->Stage().height() - area.bottom()), float(area.width()),
                float(area.height())};
}

}  // namespace

// A handle set before this was only stored, as `item`, `focusItem` and `scrollArea` might not have
// been set yet.
void WidgetLink::componentComplete() {
    complete_ = true;
    if (!item_) item_ = qobject_cast<QQuickItem*>(parent());
    Attach();
}

void WidgetLink::SetHandle(const QJSValue& handle) {
    if (attachment_ && item_) {
        // The item goes on to stand for another row, which must not inherit this one's state.
        if (!widget_ || !widget_->Active) item_->setVisible(true);
        // A widget that has died can't tell what it had set, so opacity is then put back
        // regardless.
        if (!widget_ || widget_->Alpha != 1) item_->setOpacity(1);
    }
    Detach();
    script_handle_ = handle;
    Bindable* object = Bridge::FromScript(handle);
    widget_ = dynamic_cast<Widget*>(object);
    if (object && !widget_) LogError("a layout takes {0} for a widget's handle", object->ClassName());
    if (complete_) Attach();
    emit stateChanged();
}

void WidgetLink::Attach() {
    if (!widget_ || !item_) return;
    attachment_ = std::make_unique<Attachment>();
    const Owner* owner = attachment_.get();

    OfferBounds();
    connect(item_, &QQuickItem::visibleChanged, attachment_.get(), [this] { OfferBounds(); });
    if (!widget_->Active) item_->setVisible(false);
    if (widget_->Alpha != 1) item_->setOpacity(widget_->Alpha);
    widget_->Active.Listen(owner, [this](bool active) { item_->setVisible(active); });
    widget_->Alpha.Listen(owner, [this](float alpha) { item_->setOpacity(alpha); });

    if (Button* button = AsButton()) {
        button->Interactable.Listen(owner, [this](bool) { emit stateChanged(); });
        button->Badge.Listen(owner, [this](bool) { emit stateChanged(); });
    }
    if (focus_item_) AttachFocus();
    if (auto* area = dynamic_cast<ScrollArea*>(widget_.Get()); area && scroll_area_) AttachScrolling(*area);
}

void WidgetLink::Detach() {
    attachment_.reset();
}

/// Of several items on one handle, the one that was shown last answers for it.
void WidgetLink::OfferBounds() {
    if (!widget_ || !item_->isVisible()) return;
    // The link owns the attachment, so while that lives `link` does too; after a detach the widget
    // gets no bounds from here.
    widget_->Measure = [link = QPointer(this), attachment = QPointer<QObject>(attachment_.get())] {
        return attachment ? BoundsOf(link->item_) : std::nullopt;
    };
}

void WidgetLink::AttachFocus() {
    widget_->Focused.Bind(attachment_.get(), [this](bool focused) {
        if (focused) {
            focus_item_->forceActiveFocus();
        } else {
            focus_item_->setFocus(false);
        }
    });
    connect(focus_item_, &QQuickItem::activeFocusChanged, attachment_.get(), [this](bool focused) {
        if (widget_) widget_->Focused = focused;
    });
}

void WidgetLink::AttachScrolling(ScrollArea& area) {
    Attachment& state = *attachment_;
    // The report at the end of `Scroll` lands here too; taken for a wish, it would set the scroll
    // position again on the next frame.
    area.Position.Bind(&state, [&state](float position) {
        if (!state.reporting) state.wanted_position = position;
    });
    area.TargetRow.Bind(&state, [&state](int32_t row) { state.wanted_row = row; });
    // The shell has listened for longer, so by now the rows that came with the wish have been laid out.
    FramePhases::Layout.Listen(&state, [this] { Scroll(); });
}

// A hidden area returns before the wishes are taken, so they wait until it is shown. The row is
// applied after the position and so wins if both are pending.
void WidgetLink::Scroll() {
    auto* area = dynamic_cast<ScrollArea*>(widget_.Get());
    if (!area || !scroll_area_->isVisible()) return;
    const auto number = [this](const char* name) { return scroll_area_->property(name).toReal(); };
    const auto range = [&] { return std::max(0.0, number("contentHeight") - scroll_area_->height()); };
    const bool has_rows = scroll_area_->inherits("QQuickItemView");

    const std::optional<float> position = std::exchange(attachment_->wanted_position, std::nullopt);
    if (position && *position <= 0 && has_rows) {
        QMetaObject::invokeMethod(scroll_area_, "positionViewAtEnd");
    } else if (position) {
        // Position 1 is the top and 0 the bottom: content 1000 high in an area of 400 has a range
        // of 600, so 0.25 scrolls 450 past the origin.
        scroll_area_->setProperty("contentY", number("originY") + range() * (1 - std::clamp(*position, 0.0f, 1.0f)));
    }
    if (const int row = std::exchange(attachment_->wanted_row, -1); row >= 0 && has_rows) {
        QMetaObject::invokeMethod(scroll_area_, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, kRowAtTop));
    }

    // Content that fits leaves no range to divide by, so the widget keeps its last position.
    if (range() == 0) return;
    attachment_->reporting = true;
    area->Position = static_cast<float>(std::clamp(1 - (number("contentY") - number("originY")) / range(), 0.0, 1.0));
    attachment_->reporting = false;
}

void WidgetLink::click() {
    if (Button* button = AsButton()) button->Click.Execute();
}

bool WidgetLink::longPress() {
    Button* button = AsButton();
    if (!button || !button->LongPressed.HasListeners()) return false;
    button->LongPress.Execute();
    return true;
}

void WidgetLink::setPressed(bool pressed) {
    if (Button* button = AsButton()) button->Pressed = pressed;
}

}  // namespace vesk::shell
