#pragma once

#include "client/items/rows/prop_row.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/daily_checkin.h"

namespace vesk {

/// The daily sign-in: one cell a day. A tap signs in for today, or makes up a day that was missed.
class 视图_每日签到 final : public BaseViewModel<视图_每日签到> {
public:
    struct ItemViewModel : PropItemViewModel {
        using PropItemViewModel::PropItemViewModel;
        Property<uint8_t> Day{this, "Day"};
        Property<DailyCheckinStatus> Status{this, "Status"};
        Property<std::string> Heading{this, "Heading"};
        /// Today, while it waits to be signed in.
        Property<bool> Highlighted{this, "Highlighted"};
        /// What a tap does: 签到 or 补签.
        Property<std::string> Tag{this, "Tag"};
        /// The seal on a day that is signed in.
        Property<std::string> Stamp{this, "Stamp"};

        void Show(uint8_t day, DailyCheckinStatus status);
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<uint8_t> CheckinAmount{this, "CheckinAmount"};
    Property<bool> ShowLevelRedPoint{this, "ShowLevelRedPoint"};
    Action ClearRedPoint{this, "ClearRedPoint", [this] { ShowLevelRedPoint = false; }};

    // The server offers no make-up cards or milestones yet, so the layout shows none.
    Property<uint8_t> CheckinCardAmount{this, "CheckinCardAmount"};
    Action Milestone1Command{this, "Milestone1Command", [] {}};
    Action Milestone2Command{this, "Milestone2Command", [] {}};

private:
    void OnShowStart() override { NetworkFactory::Send(request::福利_签到_奖励列表{}); }
    void 福利_签到_奖励列表(const push::福利_签到_奖励列表& push);
    void On等级礼包提醒(const push::等级礼包提醒&) { ShowLevelRedPoint = true; }
    void AddItem(const CheckinDayRow& day);
    static void OnClickItem(const ItemViewModel& row);

    PushHandler list_{this, &视图_每日签到::福利_签到_奖励列表};
    PushHandler reminder_{this, &视图_每日签到::On等级礼包提醒};
};

}  // namespace vesk
