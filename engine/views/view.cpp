/*
 * Moves views between hidden and shown, and keeps the list of the live ones. `Show` and `Hide`
 * start a timed animation, which `OnUpdate` ends through `Finish` once its time is up; an instant
 * call ends it at once. `Enter` makes these state changes and raises `Views::Changed`. One running
 * count of shows settles which view is in front within a layer, and `Views::Back` relies on it.
 */
#include "engine/views/view.h"

#include "engine/core/clock.h"
#include "engine/core/statics.h"
#include "engine/views/graph.h"

namespace vesk {
namespace {

std::vector<UiView*> views;
Static<int64_t> shows;

}  // namespace

void UiView::Show(bool instant) {
    if (IsDead()) return;
    // Stands before the test of visibility, so that showing a visible view again puts off its
    // hiding: with 5 seconds, shows at 10 and 13 hide it at 18.
    auto_hide_at_ = Clock::RealTime() + Options.auto_hide_seconds;
    if (!IsVisible()) {
        if (Options.disabled_while_hidden) Object().SetActive(true);
        Object().ActivateNow();
        if (Options.disabled_while_hidden) Object().SetActive(true);  // its first activation has switched it off again
    }
    // Tested anew, since the activation may itself have shown the view, and one show must count
    // and raise only once.
    if (!IsVisible()) {
        show_order_ = ++*shows;
        Enter(ViewState::Showing);
        ShowStarted.Raise();
    }
    if (instant && State == ViewState::Showing) Finish();
}

void UiView::Hide(bool instant) {
    if (IsDead()) return;
    if (IsVisible()) {
        Enter(ViewState::Hiding);
        HideStarted.Raise();
    }
    if (instant && State == ViewState::Hiding) Finish();
}

void UiView::OnCreated() {
    views.push_back(this);
    if (!Options.starts_visible) return;
    show_order_ = ++*shows;
    auto_hide_at_ = Clock::RealTime() + Options.auto_hide_seconds;
    Enter(ViewState::Shown);
}

void UiView::OnFirstActivated() {
    if (!Options.disabled_while_hidden || IsVisible()) return;
    Object().ActivateNow();  // the screen beside it starts before it is switched off
    if (!IsVisible()) Object().SetActive(false);
}

void UiView::OnUpdate() {
    const double now = Clock::RealTime() + Clock::kTolerance;
    if (State == ViewState::Showing || State == ViewState::Hiding) {
        if (now >= animation_end_) Finish();
    } else if (State == ViewState::Shown && Options.auto_hide_seconds > 0 && now >= auto_hide_at_) {
        Hide();
    }
}

void UiView::OnDestroyed() {
    std::erase(views, this);
    State = ViewState::Hidden;
    MarkDead();  // so that the listeners can tell
    Views::Changed.Raise(*this);
}

void UiView::Enter(ViewState state) {
    animation_end_ = Clock::RealTime() + kAnimationSeconds;
    State = state;
    Views::Changed.Raise(*this);
}

void UiView::Finish() {
    const bool shown = IsVisible();
    Enter(shown ? ViewState::Shown : ViewState::Hidden);
    (shown ? ShowFinished : HideFinished).Raise();
    // The state is read again because a listener to `HideFinished` may have shown the view, whose
    // object must then stay on.
    if (Options.disabled_while_hidden && State == ViewState::Hidden) Object().SetActive(false);
}

void UiView::CloseByDefault() {
    for (UiGraph* graph : Graphs::All()) {
        const GraphNode* node = graph->ActiveNode();
        if (node && std::ranges::count(node->show, Id) > 0) graph->Back();
    }
    // Reaches views that no active node shows, or whose node keeps them on leaving; one already
    // hidden is left as it is.
    Hide();
}

std::vector<UiView*> Views::All() {
    return views;
}

UiView* Views::Find(std::string_view category, std::string_view name) {
    const auto found = std::ranges::find_if(
        views, [&](UiView* view) { return view->Id.category == category && view->Id.name == name; });
    return found == views.end() ? nullptr : *found;
}

UiView* Views::Find(std::string_view name) {
    const auto found = std::ranges::find_if(views, [&](UiView* view) { return view->Id.name == name; });
    return found == views.end() ? nullptr : *found;
}

void Views::Show(std::string_view category, std::string_view name, bool instant) {
    for (UiView* view : All()) {
        if (view->Id.category == category && view->Id.name == name) view->Show(instant);
    }
}

void Views::Hide(std::string_view category, std::string_view name, bool instant) {
    for (UiView* view : All()) {
        if (view->Id.category == category && view->Id.name == name) view->Hide(instant);
    }
}

bool Views::Back() {
    // Layer first, then show order: a Dialog with order 3 is in front of a Panel with order 9.
    const auto depth = [](const UiView* view) { return std::pair(view->Options.layer, view->ShowOrder()); };
    UiView* front = nullptr;
    for (UiView* view : views) {
        const ViewLayer layer = view->Options.layer;
        // Dialogs and alerts count even if they can't be closed, so that one in front keeps Escape
        // from the panel behind it.
        const bool counts = view->Options.closes_on_back || layer == ViewLayer::Dialog || layer == ViewLayer::Alert;
        if (view->IsVisible() && counts && (!front || depth(view) > depth(front))) front = view;
    }
    if (!front || !front->Options.closes_on_back) return false;
    front->Close.Execute();
    return true;
}

}  // namespace vesk
