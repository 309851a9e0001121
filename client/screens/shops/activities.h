#pragma once

#include "client/items/activity_chests.h"
#include "client/ui/guide/guide_manager.h"
#include "client/ui/screen.h"
#include "shared/meta/rows/activities.h"
#include "shared/protocol/messages/activities.h"
#include "shared/protocol/messages/tasks.h"

namespace vesk {

/// The activities: the day's events and tasks, with the activity score that joining them earns and the five rewards
/// that the score unlocks. The server owns the list, the score and the claims.
class 视图_活动 final : public BaseViewModel<视图_活动> {
public:
    using AwardCode = vesk::AwardCode;

    /// An activity of the list; the tutorial can point at its join button.
    struct ItemViewModel : Bindable, GuideManager::IGuideTarget {
        uint8_t ActivityType = 0;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> ShortDesc{this, "ShortDesc"};
        Property<std::string> Tag1{this, "Tag1"};
        Property<std::string> Tag2{this, "Tag2"};
        Property<bool> Available{this, "Available"};
        Property<std::string> UnAvailableAlert{this, "UnAvailableAlert"};
        Property<bool> SupportCrossServer{this, "SupportCrossServer"};
        Command ClickCommand{this, "ClickCommand"};
        Command ShowDetailCommand{this, "ShowDetailCommand"};
        Button Row{this, "Row"};
        Button JoinButton{this, "JoinButton"};

        Button& Rect() override { return Row; }
        Widget& ButtonRect() override { return JoinButton; }
        void Apply(const ActivityRow& table);
    };

    Property<int32_t> ActivityScore{this, "ActivityScore"};
    /// The score against the last threshold; it may pass 1.
    Property<float> ActivityProgress{this, "ActivityProgress"};
    Property<int16_t> ActiveDayAmount{this, "ActiveDayAmount"};
    ActivityChests Rewards{*this};
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    ScrollArea ScrollRect{this, "ScrollRect"};

    static void OnClick(const ItemViewModel& row);
    static void ShowDetail(const ItemViewModel& row);

private:
    void OnStart() override;
    void OnShowStart() override { NetworkFactory::Send(request::活动_列表{}); }
    void 活动_列表(const push::活动_列表& push);

    PushHandler list_{this, &视图_活动::活动_列表};
};

/// What one activity is and gives, over the screen that opened it.
class 视图_活动详情 final : public BaseViewModel<视图_活动详情> {
public:
    Property<std::string> Category{this, "Category", "活动"};
    Property<std::string> ItemName{this, "ItemName"};
    Property<std::string> ItemDesc{this, "ItemDesc"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<std::string> PropList{this, "PropList"};
    /// When and how often, from the table.
    Property<std::string> Schedule{this, "Schedule"};

    static void Show(const MetaRow<ActivityObject>& activity);
};

/// The notice of activities that have just opened to the player, which the server sends.
class 视图_获得活动提示 final : public BaseViewModel<视图_获得活动提示> {
public:
    struct ItemViewModel : Bindable {
        MetaRow<ActivityObject> Meta;
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> ActivityName{this, "ActivityName"};
        Command ClickCommand{this, "ClickCommand"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Command ClickCommand{this, "ClickCommand"};

    static Routine ShowAsync(ParameterTable parameters);
    void 提示_获得活动(const ParameterTable& parameters);
};

}  // namespace vesk
