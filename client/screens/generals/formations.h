#pragma once

#include "client/items/rows/general_row.h"
#include "client/ui/screen.h"
#include "shared/protocol/messages/generals.h"

namespace vesk {

/// The generals screen's page of formations: each with the generals in it. A tap puts the selected general into a
/// formation or takes it out; the server pushes the outcome.
class FormationsTab final : public ScreenPart {
public:
    /// A formation, with the generals in it.
    struct TeamItemViewModel : Bindable {
        struct MemberItemViewModel : Bindable {
            ObjectId Id;
            int16_t AnimalTypeId = 0;
            Property<int32_t> Level{this, "Level"};
            Property<std::string> AnimalName{this, "AnimalName"}, Sprite{this, "Sprite"};
            Command ClickCommand{this, "ClickCommand"};
        };

        AnimalTeamTypeCode TeamTypeCode{};
        ObservableList<MemberItemViewModel> MemberList{this, "MemberList"};
        Property<std::string> TeamName{this, "TeamName"};
        /// The selected general belongs to it, as last pushed.
        Property<bool> IsEnable{this, "IsEnable"};
        Command ClickCommand{this, "ClickCommand"};
    };
    using MemberItemViewModel = TeamItemViewModel::MemberItemViewModel;

    /// `selected` is the general that a tap puts in or takes out, or none.
    FormationsTab(ScreenBase& screen, std::function<std::shared_ptr<AnimalItemViewModel>()> selected)
        : ScreenPart(screen), selected_(std::move(selected)) {}

    ObservableList<TeamItemViewModel> TeamList{this, "TeamList"};

private:
    void On武将_阵容_列表(const push::武将_阵容_列表& push);
    void OnClickTeamItem(const TeamItemViewModel& row);
    static void OnClickTeamMemberItem(const MemberItemViewModel& member);

    std::function<std::shared_ptr<AnimalItemViewModel>()> selected_;

    PushHandler list_{Screen(), [this](const push::武将_阵容_列表& push) { On武将_阵容_列表(push); }};
};

}  // namespace vesk
