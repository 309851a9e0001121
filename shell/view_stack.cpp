/*
 * Keeps one item for each engine view that has been shown, and makes the items follow their views'
 * states. Change signals only note the view; `Synchronize` later builds missing layouts, starts
 * fades and stacks the items. An item outlives hiding, so showing its view again builds nothing,
 * and is dropped once the view is destroyed. Back presses go from the topmost visible view down
 * until one uses them up or blocks those beneath.
 */
#include "shell/view_stack.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlFile>

#include "shell/bridge/bridge.h"
#include "shell/bridge/links.h"
#include "shell/layouts.h"
#include "shell/qt_text.h"
#include "shell/window.h"

namespace vesk::shell {

ViewItem::ViewItem(UiView& view, Window& window) : view_(view), window_(window) {
    setObjectName(ToQt(view.Id.category + "/" + view.Id.name));
    setOpacity(0);
    setFiltersChildMouseEvents(true);
    Fill(*this, window.Stage());
    fade_.setDuration(qRound(UiView::kAnimationSeconds * 1000));
    fade_.setEasingCurve(QEasingCurve::OutQuad);
    connect(&fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Setting the start or end value of a stopped animation can also signal a value; without
        // this check the opacity would jump before the fade starts.
        if (fade_.state() == QAbstractAnimation::Running) setOpacity(value.toReal());
    });
    connect(this, &QQuickItem::opacityChanged, this, &ViewItem::presenceChanged);
}

ViewItem::~ViewItem() {
    // Deleted here rather than by the base class, while the link and the view model that its
    // bindings use still exist.
    delete root_;
}

void ViewItem::Build(QQmlComponent& layout, Bridge& bridge) {
    if (view_->ViewModel) {
        view_model_ = view_->ViewModel->Pin();
        link_ = bridge.LinkOfView(*view_->ViewModel);
    }
    auto* context = new QQmlContext(layout.engine(), this);
    // Both names must be in the context before creation, since the layout's bindings look them up.
    // Without a view model, `vm` is null to scripts.
    context->setContextProperty("vm", QVariant::fromValue(link_ ? link_->disguised : QJSValue(QJSValue::NullValue)));
    context->setContextProperty("view", this);

    QObject* made = layout.isReady() ? layout.beginCreate(context) : nullptr;
    root_ = qobject_cast<QQuickItem*>(made);
    // Sized between the two halves of creation, so that the layout's completion handlers already
    // see the full size.
    if (root_) Fill(*root_, *this);
    // Creation, once begun, has to be completed even for an object that is no item and is deleted
    // just below.
    if (made) layout.completeCreate();
    if (root_) return;
    delete made;
    LogError("{0} gives no item: {1}", view_->Options.layout, layout.errorString().toStdString());
}

void ViewItem::Follow() {
    const ViewState state = view_->State;
    if (std::exchange(state_, state) == state) return;
    const qreal goal = view_->IsVisible() ? 1 : 0;
    // A fade turned round midway goes on from the present opacity: hidden at 0.4, the view fades
    // from 0.4 to 0.
    fade_.stop();
    if (state == ViewState::Showing || state == ViewState::Hiding) {
        fade_.setStartValue(opacity());
        fade_.setEndValue(goal);
        fade_.start();
    } else {
        setOpacity(goal);
    }
    if (!view_->IsVisible() && isAncestorOf(window_.activeFocusItem())) window_.EndEditing();
    // Brought up to date before it is painted again.
    if (link_) link_->Hold(state == ViewState::Hidden);
    // A view in `Hiding` stays visible to Qt, or its fade would not be seen.
    setVisible(state != ViewState::Hidden);
}

QQuickItem* ViewItem::Panel() const {
    return root_ && root_->isVisible() && root_->metaObject()->indexOfMethod("back()") >= 0 ? root_ : nullptr;
}

void ViewItem::close() {
    if (view_) view_->Close.Execute();
}

/// A view that is on its way out takes no more taps, so that a double tap doesn't answer a dialog twice.
bool ViewItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
    // Only presses are held back, so the release of a press made earlier still reaches its
    // control.
    return event->type() == QEvent::MouseButtonPress && !(view_ && view_->IsVisible());
}

ViewStack::ViewStack(Window& window, QQmlEngine& qml, Bridge& bridge) : window_(window), qml_(qml), bridge_(bridge) {
    Views::Changed.Listen(this, [this](UiView& view) { changed_.emplace_back(view); });
}

void ViewStack::DropDestroyed() {
    std::erase_if(items_, [](const auto& item) { return !item->View(); });
}

void ViewStack::Synchronize() {
    if (changed_.empty()) return;
    // Each layout is loaded, and tied to the types that it uses, on the layout loader's thread while the main thread
    // waits. Asked for all at once, the second loads while the first is being made, and so on; the loads below find
    // them in the loader's cache.
    std::vector<std::unique_ptr<QQmlComponent>> compiling;
    for (const Handle<UiView>& view : changed_) {
        if (!view || !view->IsVisible() || view->Options.layout.empty()) continue;
        if (std::ranges::find(items_, view.Get(), &ViewItem::View) != items_.end()) continue;
        compiling.push_back(
            std::make_unique<QQmlComponent>(&qml_, LayoutAddress(view->Options.layout), QQmlComponent::Asynchronous));
    }
    // The list is taken out first: views that change while layouts are built are noted in a fresh
    // one, for the next call.
    for (const Handle<UiView>& view : std::exchange(changed_, {})) {
        if (view) Follow(*view);
    }
    // The sort below reads each item's view, and following the views may have destroyed some.
    DropDestroyed();
    std::ranges::sort(
        items_, {}, [](const auto& item) { return std::pair(item->View()->Options.layer, item->View()->ShowOrder()); });
    for (size_t depth = 0; depth < items_.size(); ++depth) items_[depth]->setZ(depth);
}

void ViewStack::Follow(UiView& view) {
    auto item = std::ranges::find(items_, &view, &ViewItem::View);
    if (item == items_.end()) {
        if (!view.IsVisible() || view.Options.layout.empty()) return;
        item = items_.insert(item, std::make_unique<ViewItem>(view, window_));
        QQmlComponent layout(&qml_, LayoutAddress(view.Options.layout));
        (*item)->Build(layout, bridge_);
        // Names are checked once for each pair of layout and model type, not at each building.
        if (const Bindable* model = view.ViewModel.Get();
            model && checked_.emplace(view.Options.layout, typeid(*model)).second) {
            CheckNames(QQmlFile::urlToLocalFileOrQrc(layout.url()), *model);
        }
    }
    if ((*item)->View()) (*item)->Follow();
}

void ViewStack::Back() {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const UiView* view = (*item)->View();
        if (!view || !view->IsVisible()) continue;
        if (QQuickItem* panel = (*item)->Panel()) {
            QVariant used_up;
            QMetaObject::invokeMethod(panel, "back", Q_RETURN_ARG(QVariant, used_up));
            // A panel without a `closable` property counts as not closable. If its view closes on
            // back, the engine gets the press even when the panel reports it used.
            const bool engine_closes = view->Options.closes_on_back && !panel->property("closable").toBool();
            if (used_up.toBool() && !engine_closes) return;
        }
        const ViewLayer layer = view->Options.layer;
        // Such a view ends the search, so the panels under a dialog never hear of the press.
        if (view->Options.closes_on_back || layer == ViewLayer::Dialog || layer == ViewLayer::Alert) break;
    }
    Views::Back();
}

}  // namespace vesk::shell
