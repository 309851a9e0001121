/*
 * Ties a screen to the view on its object and to the battle messages. Creation connects the view's
 * signals to the hooks, and first activation registers the binding source. `LoadThen` waits for a
 * screen's view before it runs the caller's step.
 */
#include "client/ui/framework/base_view_model.h"

#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"

namespace vesk {

void ScreenBase::OnCreated() {
    View = Object().Get<UiView>();
    if (!View) return;
    for (Signal<>* event : {&View->ShowFinished, &View->ShowStarted, &View->HideFinished, &View->HideStarted})
        event->Clear();
    View->ShowStarted.Listen(this, &ScreenBase::OnShowStart);
    View->ShowFinished.Listen(this, &ScreenBase::OnShowFinished);
    View->HideStarted.Listen(this, &ScreenBase::OnHideStart);
    View->HideFinished.Listen(this, &ScreenBase::OnHideFinished);
    Messages::Listen(this, &ScreenBase::OnBattleStart);
    Messages::Listen(this, &ScreenBase::OnBattleEnd);
}

void ScreenBase::OnFirstActivated() {
    // Registered first, so that the source is already in place when `OnStart` runs.
    BindingHelper::AddSource(SourceName(), *this);
    OnStart();
}

void ScreenBase::OnBattleStart(const BattleStartMessage&) {
    // Noted now, because `AfterBattle` depends on how the screen stood at the start, whatever the
    // battle does to it.
    is_visible_before_battle_ = IsVisible();
}

void ScreenBase::OnBattleEnd(const BattleEndMessage&) {
    if (is_visible_before_battle_) AfterBattle();
}

Routine ScreenBase::LoadThen(const std::type_info* screen, std::function<void()> then) {
    const ViewId view = Screens::ViewOf(*screen);
    co_await UiDependencyLoader::LoadDependencyByViewName(view.category, view.name);
    then();
}

}  // namespace vesk
