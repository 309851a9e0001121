#pragma once

#include "engine/binding/command.h"
#include "engine/binding/property.h"
#include "engine/scene/scene_object.h"

namespace vesk {

/// From the back to the front. Within a layer the view shown last is in front.
VESK_ENUM(ViewLayer, uint8_t, Backdrop, Hud, Panel, Dialog, Guide, Loading, Alert, Toast);
VESK_ENUM(ViewState, uint8_t, Hidden, Showing, Shown, Hiding);

struct ViewId {
    std::string category;
    std::string name;
    bool operator==(const ViewId&) const = default;
};

struct ViewOptions {
    /// The layout's path from the project's root; empty for a view that draws nothing.
    std::string layout;
    ViewLayer layer = ViewLayer::Panel;
    /// Whether Escape closes it when it is in front.
    bool closes_on_back = false;
    bool starts_visible = false;
    /// Its object is switched off while it is hidden, so it then hears no pushes and runs no routines.
    bool disabled_while_hidden = false;
    /// It hides by itself so long after the last `Show`; 0 for never.
    float auto_hide_seconds = 0;
};

/// What is shown and hidden: a layout, and the view model that it binds to as `vm`. Hidden is not disabled.
class UiView final : public Component {
public:
    /// How long an animated show or hide takes, in real time.
    static constexpr float kAnimationSeconds = 0.16f;

    UiView(ViewId id, ViewOptions options) : Id(std::move(id)), Options(std::move(options)) {}

    const ViewId Id;
    const ViewOptions Options;
    Handle<Bindable> ViewModel;

    Property<ViewState> State{this, "State"};
    Signal<> ShowStarted, ShowFinished, HideStarted, HideFinished;

    /// The close button and Escape. The graph whose node shows this view goes back; any other view just hides.
    /// A screen that must do something else gives it another body.
    Action Close{this, "Close", &UiView::CloseByDefault};

    /// From the start of a show to the start of a hide.
    bool IsVisible() const { return State == ViewState::Showing || State == ViewState::Shown; }
    /// Grows with every show: the order within a layer.
    int64_t ShowOrder() const { return show_order_; }

    /// Showing a shown view and hiding a hidden one raise nothing.
    void Show(bool instant = false);
    void Hide(bool instant = false);

private:
    void OnCreated() override;
    void OnFirstActivated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void Enter(ViewState state);
    void Finish();
    void CloseByDefault();

    double animation_end_ = 0;
    double auto_hide_at_ = 0;
    int64_t show_order_ = 0;
};

/// The live views, in the order of their creation.
class Views {
public:
    /// A view has changed its state or was destroyed. The shell builds, stacks and frees layouts by this.
    static inline constinit Signal<UiView&> Changed;

    static std::vector<UiView*> All();
    static UiView* Find(std::string_view category, std::string_view name);
    static UiView* Find(std::string_view name);

    /// Every view of that category and name.
    static void Show(std::string_view category, std::string_view name, bool instant = false);
    static void Hide(std::string_view category, std::string_view name, bool instant = false);

    /// Escape: closes the foremost view that can be closed so, unless a dialog that can't is in front of it.
    static bool Back();
};

}  // namespace vesk
