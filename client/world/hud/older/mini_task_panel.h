// Unreached: no scene of the game holds the older overlay's pieces. They stay unused, beside the live code, and are no
// pattern for new code (docs/architecture.md).
#pragma once

#include "client/ui/screen.h"

namespace vesk {

/// The older task panel, which only folds and unfolds its view. No scene holds it at present.
class TaskBarViewModel final : public Singleton<TaskBarViewModel> {
public:
    Property<std::string> ButtonName{this, "ButtonName"};
    Action ToggleCommand{this, "ToggleCommand", &TaskBarViewModel::Toggle};
    ObservableList<Bindable> ItemList{this, "ItemList"};
    /// All that the view draws; it is switched off during battles.
    Widget Canvas{this, "Canvas"};

private:
    void OnFirstActivated() override;
    void SetShown(bool shown);
    void Toggle();

    Handle<UiView> view_;
    bool is_shown_ = false;
};

}  // namespace vesk
