#pragma once

#include "client/ui/screen.h"
#include "shared/meta/tables.h"
#include "shared/protocol/messages/teams.h"

namespace vesk {

/// What a member row of the team list and of the dock's strip both have.
struct TeamMemberViewModel : Bindable {
    Property<ObjectId> Id{this, "Id"};
    Property<int32_t> Level{this, "Level"};
    Property<bool> IsLeader{this, "IsLeader"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Title{this, "Title"};
    Property<bool> IsMirror{this, "IsMirror"};
    Property<std::string> Race{this, "Race"};
    Property<std::string> ModelName{this, "ModelName"};
    Command ClickCommand{this, "ClickCommand"};
    MetaRow<ModelObject> ModelMeta;

    virtual ~TeamMemberViewModel() = default;

    /// Frees the row, its face and class too, so that a slot never shows the last member's.
    virtual void Reset();

protected:
    /// The model row found for the member, or none.
    const ModelObject* Fill(const TeamMemberRow& member, bool is_leader);
};

/// The member list's slot, and the state of the team that both screens show.
class TeamScreen : public ScreenBase {
public:
    Property<bool> HasTeam{this, "HasTeam"};
    Property<bool> IsTeamLeader{this, "IsTeamLeader"};
    Property<bool> TeamMatching{this, "TeamMatching"};
    /// A switch of the view; no request carries it yet.
    Property<bool> AcceptMirror{this, "AcceptMirror"};

    Action 创建队伍{this, "创建队伍", [] { NetworkFactory::Send(request::队伍_创建{}); }};
    Action 离开队伍{this, "离开队伍", [] { NetworkFactory::Send(request::队伍_离开{}); }};
    Action 开始匹配{this, "开始匹配", &TeamScreen::StartMatching};
    Action 申请列表{this, "申请列表", [] { LogDebug("申请列表"); }};
    Action 邀请入队{this, "邀请入队", [] { LogDebug("邀请入队"); }};
    Action 世界喊话{this, "世界喊话", [] { LogDebug("世界喊话"); }};

    /// Leaving a team also ends the lead.
    void SetHasTeam(bool has_team);
    void StartMatching(bool start_matching);

protected:
    /// Reads what both screens read of the team, and tells whether the player leads it.
    void TakeTeam(const push::队伍_全队信息& push);
    /// Asks for the member's menu.
    static void OnClickMember(const TeamMemberViewModel& row);
    /// The rows in the screen's list.
    virtual std::vector<TeamMemberViewModel*> Rows() = 0;
    /// A member's level, in the row that holds the member.
    virtual void 队伍_队员升级(const push::队伍_队员升级& push);

private:
    void 队伍_停止匹配(const push::队伍_停止匹配&) { TeamMatching = false; }
    void 队伍_离开(const push::队伍_离开&);

    PushHandler stopped_{this, &TeamScreen::队伍_停止匹配};
    PushHandler left_{this, &TeamScreen::队伍_离开};
    PushHandler level_{this, &TeamScreen::队伍_队员升级};
};

/// The team page: exactly three slots, filled in the server's order.
class 视图_组队_队员列表 final : public BaseViewModel<视图_组队_队员列表, TeamScreen> {
public:
    struct ItemViewModel : TeamMemberViewModel {
        Property<uint8_t> VipLevel{this, "VipLevel"};
        Property<std::string> VipName{this, "VipName"};
        /// The slot holds a member.
        Property<bool> Ready{this, "Ready"};

        void Reset() override;
        void Load(const TeamMemberRow& member);
    };
    using Row = std::shared_ptr<ItemViewModel>;

    Row 队员1 = std::make_shared<ItemViewModel>(), 队员2 = std::make_shared<ItemViewModel>(),
        队员3 = std::make_shared<ItemViewModel>();
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};
    /// The new-applicant badge. No push raises it yet.
    Property<bool> NewTeamMemberAlert{this, "NewTeamMemberAlert"};
    Action NewTeamMemberAlert_Onclick{this, "NewTeamMemberAlert_Onclick", [this] { NewTeamMemberAlert = false; }};
    /// The button to the applications.
    Action 打开申请列表{this, "打开申请列表", &视图_组队_队员列表::OpenApplications};

    /// Raises the badge; no sub-event is bound to it.
    void Alert_新队员申请();

private:
    void OnStart() override;
    std::vector<TeamMemberViewModel*> Rows() override;
    void 队伍_全队信息(const push::队伍_全队信息& push);
    void 队伍_队员升级(const push::队伍_队员升级& push) override;
    static void OpenApplications();

    PushHandler team_{this, &视图_组队_队员列表::队伍_全队信息};
};

/// The code of a member in the dock's strip.
VESK_ENUM(TeamMemberType, uint8_t, 队长 = 0, 队员 = 1, 幻象 = 2);

/// The dock's strip of the team: a row a member, the leader last.
class 视图_队员Dock final : public BaseViewModel<视图_队员Dock, TeamScreen> {
public:
    struct ItemViewModel : TeamMemberViewModel {
        Property<std::string> Sprite{this, "Sprite"};
        Property<TeamMemberType> MemberType{this, "MemberType"};

        void Load(const TeamMemberRow& member, bool is_leader);
    };
    using Row = std::shared_ptr<ItemViewModel>;

    /// Rows beyond it are dropped: no real team comes near.
    static constexpr size_t kMostMembers = 50;

    Row 队员1 = std::make_shared<ItemViewModel>(), 队员2 = std::make_shared<ItemViewModel>(),
        队员3 = std::make_shared<ItemViewModel>();
    ObservableList<ItemViewModel> ItemList{this, "ItemList"};

private:
    void OnStart() override { ItemList.Clear(); }
    std::vector<TeamMemberViewModel*> Rows() override;
    void 队伍_全队信息(const push::队伍_全队信息& push);

    PushHandler team_{this, &视图_队员Dock::队伍_全队信息};
};

}  // namespace vesk
