#pragma once

#include "client/screens/social/faction_affairs.h"
#include "client/screens/social/player_menu.h"
#include "client/ui/screen.h"
#include "shared/codes/codes.h"
#include "shared/protocol/messages/factions.h"
#include "shared/protocol/messages/hud.h"

namespace vesk {

/// The members of the player's faction. A tap asks the server what the player may do with that member.
class 视图_帮派成员列表 final : public BaseViewModel<视图_帮派成员列表> {
public:
    struct ItemViewModel : Bindable {
        explicit ItemViewModel(ObjectId id) : Id(id) {}

        ObjectId Id;
        Property<std::string> MemberName{this, "MemberName"};
        Property<FactionRoleType> Role{this, "Role"};
        Property<uint8_t> Level{this, "Level"};
        Property<uint8_t> Stage{this, "Stage"};
        Property<RaceTypeCode> Race{this, "Race"};
        Property<int32_t> Power{this, "Power"};
        Property<std::string> NationPosition{this, "NationPosition"};
        Property<int32_t> TotalScore{this, "TotalScore"};
        Property<int32_t> BattleFactionScore{this, "BattleFactionScore"};
        Property<std::string> ServerName{this, "ServerName"};
        Property<std::string> LastActiveTime{this, "LastActiveTime"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};

        // What the row shows, as rich text where a player wrote it.
        Property<std::string> Title{this, "Title"};
        Property<std::string> Detail{this, "Detail"};
        Property<std::string> RoleText{this, "RoleText"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Property<int16_t> TotalAmount{this, "TotalAmount"};
    Property<vesk::FactionNationType> FactionNationType{this, "FactionNationType"};
    Property<bool> NewMemberAlert{this, "NewMemberAlert"};
    Property<std::string> Announcement{this, "Announcement"};
    Property<vesk::FactionRoleType> MyRole{this, "MyRole"};
    /// The announcement as the layout shows it, literally.
    Property<std::string> AnnouncementText{this, "AnnouncementText"};
    Property<std::string> NationText{this, "NationText"};
    /// Whether the viewer leads the faction and so reviews its applications and settings.
    Property<bool> MayManage{this, "MayManage"};

    Action FactionSetting{this, "FactionSetting", [] { 视图_帮派_帮派设置::Show(); }};
    Action Alert_Onclick{this, "Alert_Onclick", &视图_帮派成员列表::OnAlertClick};
    /// The badge's button: it leads to the applications and puts the badge out.
    Action OpenApplications{this, "OpenApplications", &视图_帮派成员列表::OnOpenApplications};

    /// What a member's minutes offline read as.
    static std::string ActiveText(int16_t offline_minutes);

private:
    void OnShowStart() override;
    void 成员列表(const push::帮派_成员列表& push);
    void 帮派_帮派详情(const push::帮派_帮派详情& push);
    void Alert_帮派成员申请列表(const push::Alert_帮派成员申请列表&) { NewMemberAlert = true; }
    void OnClickMember(ItemViewModel& row);
    void OnAlertClick();
    void OnOpenApplications();

    PushHandler list_{this, &视图_帮派成员列表::成员列表};
    PushHandler detail_{this, &视图_帮派成员列表::帮派_帮派详情};
    PushHandler alert_{this, &视图_帮派成员列表::Alert_帮派成员申请列表};
};

/// Those who asked to join; the leaders accept or reject each.
class 视图_帮派申请列表 final : public BaseViewModel<视图_帮派申请列表> {
public:
    struct ItemViewModel : Bindable {
        explicit ItemViewModel(ObjectId id) : Id(id) {}

        ObjectId Id;
        Property<std::string> MemberName{this, "MemberName"};
        Property<uint8_t> Level{this, "Level"};
        Property<RaceTypeCode> Race{this, "Race"};
        Property<std::string> LastActiveTime{this, "LastActiveTime"};
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
        Command AcceptCommand{this, "AcceptCommand"};
        Command RejectCommand{this, "RejectCommand"};

        Property<std::string> Title{this, "Title"};
        Property<std::string> Detail{this, "Detail"};
    };

    ObservableList<ItemViewModel> ViewModelList{this, "ViewModelList"};
    Action FactionSetting{this, "FactionSetting", [] { 视图_帮派_帮派设置::Show(); }};

private:
    void OnShowStart() override { NetworkFactory::Send(request::帮派_申请列表{}); }
    void 帮派_申请列表(const push::帮派_申请列表& push);
    void OnClickMember(ItemViewModel& row);
    static void OnAccept(const ItemViewModel& row);
    static void OnReject(const ItemViewModel& row);

    PushHandler list_{this, &视图_帮派申请列表::帮派_申请列表};
};

/// The menu of a faction member: what the server lets the viewer do with them.
class 视图_帮派成员详情 final : public BaseViewModel<视图_帮派成员详情, PlayerMenu> {
    void 帮派_成员详情(const push::帮派_成员详情& push);

    PushHandler menu_{this, &视图_帮派成员详情::帮派_成员详情};
};

}  // namespace vesk
