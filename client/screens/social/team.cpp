/*
 * Keeps the team page and the dock's strip in step with the server's team pushes. A full team push
 * goes through TakeTeam for the shared state, then each screen fills its own rows; level and leave
 * pushes are handled once in TeamScreen, which reaches the rows through the virtual Rows. Each
 * screen holds its own copy of the team state. Clicks only send requests, and the pushes change
 * what is shown.
 */
#include "client/screens/social/team.h"

#include "client/net/game_manager.h"
#include "client/ui/framework/navigation.h"
#include "foundation/text/rich_text.h"

namespace vesk {

void TeamMemberViewModel::Reset() {
    Id = ObjectId{};
    Level = 0;
    IsLeader = false;
    Name = "";
    Title = "";
    Race = "";
    ModelName = "";
    ModelMeta = {};
}

// The returned pointer is borrowed from ModelMeta, so use it before the next Fill or Reset of this
// row.
const ModelObject* TeamMemberViewModel::Fill(const TeamMemberRow& member, bool is_leader) {
    Id = member.Id;
    Level = member.Level;
    IsLeader = is_leader;
    Name = ShownText(member.Name, kLongestShownName);
    IsMirror = member.MmoType == MmoTypeCode::Mirror;
    Title = ShownText(member.Title, kLongestShownName);
    ModelMeta = MetaTable<ModelObject>::ById(member.ModelId);
    // A member whose model is unknown shows no class, rather than the one who held the slot before.
    Race = ModelMeta ? EnumName(member.Race) : "";
    ModelName = ModelMeta ? ModelMeta->Name : "";
    return ModelMeta.get();
}

void TeamScreen::SetHasTeam(bool has_team) {
    // The lead ends before HasTeam changes, so there is no moment with a leader but no team.
    if (!has_team) IsTeamLeader = false;
    HasTeam = has_team;
}

void TeamScreen::StartMatching(bool start_matching) {
    if (start_matching) {
        NetworkFactory::Send(request::队伍_开始匹配{});
    } else {
        NetworkFactory::Send(request::队伍_停止匹配{});
    }
}

void TeamScreen::TakeTeam(const push::队伍_全队信息& push) {
    TeamMatching = push.Matching;
    SetHasTeam(true);
    IsTeamLeader = push.LeaderId == *HeroIdentity::Id;
}

void TeamScreen::OnClickMember(const TeamMemberViewModel& row) {
    LogDebug("you clicked at {0}", row.Id->ToString());
    NetworkFactory::Send(request::队伍_队员详情{.Id = row.Id});
}

void TeamScreen::队伍_队员升级(const push::队伍_队员升级& push) {
    for (TeamMemberViewModel* row : Rows()) {
        if (row->Id == push.Id) {
            row->Level = push.Level;
            return;
        }
    }
}

void TeamScreen::队伍_离开(const push::队伍_离开&) {
    // Rows are blanked in place, not removed, so the page keeps its three slots. Reset is virtual,
    // which also clears the page's Ready.
    for (TeamMemberViewModel* row : Rows()) row->Reset();
    IsTeamLeader = false;
    SetHasTeam(false);
    TeamMatching = false;
}

void 视图_组队_队员列表::ItemViewModel::Reset() {
    TeamMemberViewModel::Reset();
    Ready = false;
}

void 视图_组队_队员列表::ItemViewModel::Load(const TeamMemberRow& member) {
    Fill(member, /*is_leader=*/false);
    VipLevel = member.VipLevel;
    VipName = ShownText(member.VipName, kLongestShownName);
    Ready = true;
}

void 视图_组队_队员列表::OnStart() {
    ItemList.Rebuild([this] {
        for (const Row& slot : {队员1, 队员2, 队员3}) {
            // The braces copy the shared pointers, and the copies die with the loop. The command
            // refers to the item itself, which the screen's members keep alive.
            slot->ClickCommand = [&slot = *slot] { OnClickMember(slot); };
            ItemList.Add(slot);
        }
    });
}

// A list of derived rows does not convert to a list of base pointers, so they are copied out. The
// pointers own nothing: use them before the list is rebuilt.
std::vector<TeamMemberViewModel*> 视图_组队_队员列表::Rows() {
    std::vector<TeamMemberViewModel*> rows;
    for (const Row& row : ItemList) rows.push_back(row.get());
    return rows;
}

void 视图_组队_队员列表::队伍_全队信息(const push::队伍_全队信息& push) {
    TakeTeam(push);
    for (const Row& slot : {队员1, 队员2, 队员3}) slot->Reset();
    for (const TeamMemberRow& member : push.Members) {
        // Ready marks a slot as taken, so all slots must be reset before this loop. With four
        // members, the first three take the slots and the fourth is logged and skipped.
        const Row free = ItemList.Find([](const ItemViewModel& slot) { return !slot.Ready; });
        if (!free) {
            LogDebug("not found team vm");
            continue;
        }
        free->Load(member);
    }
}

// The base's PushHandler points to a virtual method, so the push lands here without a second
// handler.
void 视图_组队_队员列表::队伍_队员升级(const push::队伍_队员升级& push) {
    LogDebug("队员升级:{0},{1}", push.Id.ToString(), push.Level);
    TeamScreen::队伍_队员升级(push);
}

void 视图_组队_队员列表::Alert_新队员申请() {
    LogDebug("----- 收到了新队员申请，赶快处理一下吧");
    NewTeamMemberAlert = true;
}

void 视图_组队_队员列表::OpenApplications() {
    GraphNodeLoader::LoadNode(nodes::组队_申请列表);
}

void 视图_队员Dock::ItemViewModel::Load(const TeamMemberRow& member, bool is_leader) {
    const ModelObject* model = Fill(member, is_leader);
    Sprite = model ? model->IconPrefab : "";
    // The lead is tested first, so a leader who is a mirror still counts as 队长. Both flags were
    // set by Fill above.
    if (IsLeader) {
        MemberType = TeamMemberType::队长;
    } else {
        MemberType = IsMirror ? TeamMemberType::幻象 : TeamMemberType::队员;
    }
}

std::vector<TeamMemberViewModel*> 视图_队员Dock::Rows() {
    std::vector<TeamMemberViewModel*> rows;
    for (const Row& row : ItemList) rows.push_back(row.get());
    return rows;
}

void 视图_队员Dock::队伍_全队信息(const push::队伍_全队信息& push) {
    LogDebug("队伍_全队信息 dock");
    TakeTeam(push);
    for (TeamMemberViewModel* row : Rows()) row->Reset();
    ItemList.Rebuild([&] {
        for (const TeamMemberRow& member : push.Members) {
            // Checked before a row is added and before the sort: of 52 members, the first 50 in
            // the push's order stay.
            if (ItemList.size() == kMostMembers) {
                LogWarning("the team has more members than the strip shows: {0}", push.Members.size());
                break;
            }
            const Row row = ItemList.Emplace();
            row->Load(member, member.Id == push.LeaderId);
            row->ClickCommand = [&row = *row] { OnClickMember(row); };
        }
        // Only a non-leader against the leader compares as less, which puts the leader last. The
        // list holds shared pointers, so the references in the commands outlive the reordering.
        ItemList.Sort([](const ItemViewModel& a, const ItemViewModel& b) { return !*a.IsLeader && *b.IsLeader; });
    });
}

}  // namespace vesk
