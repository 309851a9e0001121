#pragma once

#include "client/ui/guide/guide_manager.h"
#include "client/ui/screen.h"
#include "client/world/hero/player_input.h"
#include "foundation/time/date_time.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk {

/// The task bar: the hero's tasks beside the world. A tap on one has the server lead the hero there.
class 视图_任务栏 final : public BaseViewModel<视图_任务栏> {
public:
    struct ItemViewModel : Bindable, GuideManager::IGuideTarget {
        uint8_t Id = 0;
        /// By which the tutorial finds the row.
        std::string ActivityName;
        /// When it was last pushed or tapped.
        DateTime Time;
        Property<std::string> Title{this, "Title"};
        Property<std::string> Content{this, "Content"};
        Property<bool> CanDrop{this, "CanDrop"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
        Command DropCommand{this, "DropCommand"};
        Button Target{this, "Target"};

        Button& Rect() override { return Target; }
    };

    /// The task that the hero is being led to; 0 for none. It outlasts its row.
    static inline Static<int32_t> TrackingId;

    /// The latest first.
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    ScrollArea ScrollRect{this, "ScrollRect"};

    /// The button that brings the bar back.
    Property<bool> ShowLeft{this, "ShowLeft"};
    /// The button that folds it away.
    Property<bool> ShowRight{this, "ShowRight"};
    Action Fold{this, "Fold", [this] { View->Hide(); }};
    Action Unfold{this, "Unfold", [this] { View->Show(); }};

    Property<bool> NewTeamMemberAlert{this, "NewTeamMemberAlert"};
    Action NewTeamMemberAlert_Onclick{this, "NewTeamMemberAlert_Onclick", [this] { NewTeamMemberAlert = false; }};

    void 处理新手指引();

private:
    void OnStart() override;
    void OnShowStart() override { StartRoutine(ScrollToTop()); }
    void OnShowFinished() override { SetFolded(false); }
    void OnHideFinished() override { SetFolded(true); }
    void OnTaskBarAdd(const push::TaskBarAdd& push);
    void OnTaskBarDelete(const push::TaskBarDelete& push);
    void OnClickItem(ItemViewModel& row);
    void OnClickGround();

    std::shared_ptr<ItemViewModel> Find(int32_t id) const;
    void Select(ItemViewModel& row);
    void SetFolded(bool folded);
    Routine ScrollToTop();
    Routine Assist();

    PushHandler add_{this, &视图_任务栏::OnTaskBarAdd};
    PushHandler delete_{this, &视图_任务栏::OnTaskBarDelete};
    SignalHandler<Vec3, const std::vector<SceneObject*>&> ground_{this, PlayerInputController::OnClickGroundAction,
                                                                  &视图_任务栏::OnClickGround};
};

}  // namespace vesk
