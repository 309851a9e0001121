#pragma once

#include "client/ui/screen.h"
#include "shared/protocol/messages/teams.h"

namespace vesk {

/// The players who asked to join the team. The leader takes one at a time, or clears the list.
class 视图_组队_申请列表 final : public BaseViewModel<视图_组队_申请列表> {
public:
    struct ItemViewModel : Bindable {
        Property<ObjectId> Id{this, "Id"};
        Property<int32_t> Level{this, "Level"};
        Property<std::string> Name{this, "Name"};
        Property<std::string> Gender{this, "Gender"};
        Property<std::string> Race{this, "Race"};
        Property<uint8_t> VipLevel{this, "VipLevel"};
        Property<std::string> VipName{this, "VipName"};
        Property<std::string> Sprite{this, "Sprite"};
        Command ClickAcceptCommand{this, "ClickAcceptCommand"};
    };

    /// Those beyond are left out: no real team draws so many.
    static constexpr size_t kMostApplicants = 100;

    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    Action 清空列表{this, "清空列表", [] { NetworkFactory::Send(request::队伍_清空申请列表{}); }};

private:
    void OnStart() override { ItemList.Clear(); }
    void OnShowStart() override { NetworkFactory::Send(request::队伍_获取申请列表{}); }
    void 队伍_获取申请列表(const push::队伍_获取申请列表& push);
    static void OnClickAccept(const ItemViewModel& row);

    PushHandler list_{this, &视图_组队_申请列表::队伍_获取申请列表};
};

}  // namespace vesk
