#pragma once

#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/factions.h"

namespace vesk {

/// The factions of the server: pick one to read its announcement and apply, apply to all, or found one.
class 视图_帮派列表 final : public BaseViewModel<视图_帮派列表> {
public:
    /// How full a faction is.
    VESK_NESTED_ENUM(FactionMemberAmountStatus, uint8_t, 空闲 = 0, 中等 = 1, 爆满 = 2);

    struct ItemViewModel : Bindable {
        explicit ItemViewModel(ObjectId id) { FactionId = id; }

        Property<ObjectId> FactionId{this, "FactionId"};
        Property<int32_t> Number{this, "Number"};
        Property<std::string> FactionName{this, "FactionName"};
        Property<uint8_t> Level{this, "Level"};
        Property<std::string> Announcement{this, "Announcement"};
        Property<uint8_t> JoinedAmount{this, "JoinedAmount"};
        Property<uint8_t> MaxAmount{this, "MaxAmount"};
        Property<std::string> LeaderName{this, "LeaderName"};
        Property<int32_t> MonthKilledAmount{this, "MonthKilledAmount"};
        Property<FactionMemberAmountStatus> AmountStatus{this, "AmountStatus"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};

        // What the row shows, as rich text where a player wrote it.
        Property<std::string> Title{this, "Title"};
        Property<std::string> Detail{this, "Detail"};
        Property<std::string> AmountText{this, "AmountText"};
        /// The tone of the fullness: room, filling, full.
        Property<std::string> StatusTone{this, "StatusTone"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<std::string> Announcement{this, "Announcement"};
    /// The announcement as the layout shows it: what its faction's leader wrote, literally.
    Property<std::string> AnnouncementText{this, "AnnouncementText"};
    Property<bool> HasSelection{this, "HasSelection"};

    Action 申请入帮{this, "申请入帮", &视图_帮派列表::Apply};
    Action 一键申请{this, "一键申请", [] { NetworkFactory::Send(request::帮派_一键申请{}); }};
    Action FactionCreate{this, "FactionCreate", &视图_帮派列表::OpenCreate};

    static FactionMemberAmountStatus StatusOf(uint8_t joined, uint8_t maximum);

private:
    void OnShowStart() override { NetworkFactory::Send(request::帮派_帮派列表{}); }
    void 帮派列表(const push::帮派_帮派列表& push);
    void OnClickFaction(ItemViewModel& row);
    void Apply();
    static void OpenCreate();
    void SetAnnouncement(std::string text);

    std::shared_ptr<ItemViewModel> selected_vm_;
    PushHandler list_{this, &视图_帮派列表::帮派列表};
};

/// Founding a faction, paid in gold or in crystal.
class 视图_帮派_创建帮派 final : public BaseViewModel<视图_帮派_创建帮派> {
public:
    Property<std::string> FactionName{this, "FactionName"};
    Property<bool> UseGold{this, "UseGold", true};
    Command ClickGoldCommand{this, "ClickGoldCommand"};
    Command ClickCrystalCommand{this, "ClickCrystalCommand"};
    Command ClickConfirmCommand{this, "ClickConfirmCommand"};
    Command ClickCancelCommand{this, "ClickCancelCommand"};

    static void Show();

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnClickConfirmCommand();
};

}  // namespace vesk
