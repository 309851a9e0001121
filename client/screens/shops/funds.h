#pragma once

#include "client/screens/shops/recharge_tabs.h"

namespace vesk {

/// The super month card on its own: the recharge centre's month-card tab.
class 视图_超级月卡 final : public BaseViewModel<视图_超级月卡, MonthCardTab<ScreenBase>> {
    void OnShowStart() override;
};

/// The growth funds on their own: the recharge centre's growth-fund tab.
class 视图_成长基金 final : public BaseViewModel<视图_成长基金, FundTab<ScreenBase>> {
    void OnShowStart() override { NetworkFactory::Send(request::福利_成长基金_打开页面{}); }
};

/// The welfare fund: bought once, it gives crystals at each character level that it names.
class 视图_福利基金 final : public BaseViewModel<视图_福利基金> {
public:
    struct ItemViewModel : Bindable {
        Property<int32_t> Level{this, "Level"};
        Property<int32_t> Crystal{this, "Crystal"};
        Property<TotalPayItemStatus> Status{this, "Status"};
        /// What the row's button says, and whether it is the one to press.
        Property<std::string> Tag{this, "Tag"};
        Property<bool> Claimable{this, "Claimable"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<bool> IsFundActive{this, "IsFundActive"};
    Property<int32_t> RemainAmount{this, "RemainAmount"};
    Property<std::string> FundState{this, "FundState", "未购买"};
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    Action 购买基金{this, "购买基金", [] { NetworkFactory::Send(request::福利_购买福利基金{}); }};

private:
    void OnShowStart() override { NetworkFactory::Send(request::界面_打开福利基金{}); }
    void 福利基金信息(const push::福利基金信息& push);

    PushHandler info_{this, &视图_福利基金::福利基金信息};
};

}  // namespace vesk
