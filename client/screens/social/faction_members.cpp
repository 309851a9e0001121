/*
 * Fills three screens from server pushes: the member list, the applications to join, and the menu
 * of one member. Tapping a member marks the row and sends a request; the menu opens when the
 * details arrive as a push. Accepting or rejecting an applicant likewise only sends a request, and
 * the rows change when a new list comes in. The two lists build their rows alike, with plain
 * values beside the rich text composed from them.
 */
#include "client/screens/social/faction_members.h"

#include <cmath>

#include "client/screens/social/class_portrait.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "foundation/text/format.h"
#include "foundation/text/rich_text.h"

namespace vesk {

namespace {

std::string RaceText(RaceTypeCode race) {
    // An unknown race gives an empty text, so the detail line just lacks that word.
    return IsEnumMember(race) ? std::string(EnumName(race)) : "";
}

}  // namespace

std::string 视图_帮派成员列表::ActiveText(int16_t offline_minutes) {
    // Zero means online and has to be caught first, or it would read as 0分钟.
    if (offline_minutes == 0) return "<color=green>在线</color>";
    // A negative count is read as a very large one: away for more than a day.
    const auto minutes = static_cast<uint16_t>(offline_minutes);
    // A full day or more isn't counted further. A count of -1 has become 65535 and ends here too.
    if (minutes >= 1440) return "超过1天";
    if (minutes < 60) return Format("{0}分钟", minutes);
    // Hours round up: 60 minutes read as 1, 61 as 2, and 1439, the most that gets here, as 24.
    return Format("{0}小时", static_cast<int>(std::ceil(static_cast<float>(minutes) / 60.0f)));
}

void 视图_帮派成员列表::OnShowStart() {
    NetworkFactory::Send(request::帮派_成员列表{});
    NetworkFactory::Send(request::帮派_内政面板{});
}

void 视图_帮派成员列表::成员列表(const push::帮派_成员列表& push) {
    LogDebug("faction member count is {0}", push.Members.size());
    FactionNationType = push.Nation;
    // Nil and values outside the enum both read as unaffiliated, so EnumName only sees real
    // members.
    NationText = push.Nation == vesk::FactionNationType::Nil || !IsEnumMember(push.Nation)
                     ? "未归附"
                     : Format("归附{0}国", EnumName(push.Nation));
    ViewModelList.Rebuild([&] {
        for (const FactionMemberRow& member : push.Members) {
            const auto row = ViewModelList.Emplace(member.Id);
            row->MemberName = ShownText(member.PlayerName, kLongestShownName);
            row->Role = member.Role;
            row->Level = member.Level;
            row->Stage = member.Stage;
            row->Race = member.Race;
            row->Power = member.Power;
            row->NationPosition = ShownText(member.NationPosition, kLongestShownName);
            row->TotalScore = member.TotalScore;
            row->BattleFactionScore = member.KingBattleScore;
            row->ServerName = ShownText(member.ServerName, kLongestShownName);
            row->LastActiveTime = ActiveText(member.OfflineMinutes);
            row->ClickCommand = [this, &row = *row] { OnClickMember(row); };

            row->RoleText = RoleText(member.Role);
            row->Title = Literal(*row->MemberName);
            // The activity text goes in without Literal, so that the green markup of an online
            // member takes effect.
            row->Detail = Format("{0}级 {1}　战力 {2}　积分 {3}　{4}", member.Level, RaceText(member.Race),
                                 member.Power, member.TotalScore, *row->LastActiveTime);
        }
    });
    // Counted after the rebuild, so that it covers the new rows.
    TotalAmount = static_cast<int16_t>(ViewModelList.size());
}

void 视图_帮派成员列表::帮派_帮派详情(const push::帮派_帮派详情& push) {
    Announcement = ShownText(push.Announcement);
    AnnouncementText = Literal(*Announcement);
    MyRole = push.MyRole;
    MayManage = push.MyRole == FactionRoleType::帮主 || push.MyRole == FactionRoleType::副帮主;
}

void 视图_帮派成员列表::OnClickMember(ItemViewModel& row) {
    // Clearing every row first leaves just one selected. Unlike in the list of applications, a
    // second tap keeps the mark and asks the server again.
    for (const auto& each : ViewModelList) each->Selected = false;
    row.Selected = true;
    NetworkFactory::Send(request::帮派_成员详情{.MemberId = row.Id});
}

void 视图_帮派成员列表::OnAlertClick() {
    NewMemberAlert = false;
}

void 视图_帮派成员列表::OnOpenApplications() {
    // Going to the applications counts as seeing the alert; the next alert push lights the badge
    // again.
    OnAlertClick();
    GraphNodeLoader::LoadNode(nodes::帮派申请列表);
}

void 视图_帮派申请列表::帮派_申请列表(const push::帮派_申请列表& push) {
    LogDebug("帮派_申请列表 member count is {0}", push.Candidates.size());
    ViewModelList.Rebuild([&] {
        for (const FactionCandidate& candidate : push.Candidates) {
            const auto row = ViewModelList.Emplace(candidate.Id);
            row->MemberName = ShownText(candidate.PlayerName, kLongestShownName);
            row->Level = candidate.PlayerLevel;
            row->Race = candidate.PlayerRace;
            // In this list the property holds the time of the application, not of the last
            // activity.
            row->LastActiveTime = candidate.CreatedAt.ToString("MM/dd/yyyy HH:mm:ss");
            row->ClickCommand = [this, &row = *row] { OnClickMember(row); };
            row->AcceptCommand = [&row = *row] { OnAccept(row); };
            row->RejectCommand = [&row = *row] { OnReject(row); };

            row->Title = Literal(*row->MemberName);
            row->Detail = Format("{0}级 {1}　申请于 {2}", candidate.PlayerLevel, RaceText(candidate.PlayerRace),
                                 *row->LastActiveTime);
        }
    });
}

void 视图_帮派申请列表::OnClickMember(ItemViewModel& row) {
    // A second tap on the selected row only clears it.
    if (row.Selected) {
        row.Selected = false;
        return;
    }
    for (const auto& each : ViewModelList) each->Selected = false;
    row.Selected = true;
}

void 视图_帮派申请列表::OnAccept(const ItemViewModel& row) {
    // The row stays until the server sends the list again.
    NetworkFactory::Send(request::帮派_帮主同意入帮{.CandidateId = row.Id, .Accept = true});
}

void 视图_帮派申请列表::OnReject(const ItemViewModel& row) {
    // A rejection is the same request as an acceptance with the flag turned, and it leaves the row
    // in place as well.
    NetworkFactory::Send(request::帮派_帮主同意入帮{.CandidateId = row.Id, .Accept = false});
}

// A class missing from the tables and a class without a model both end up as an empty portrait,
// and the menu opens all the same.
void 视图_帮派成员详情::帮派_成员详情(const push::帮派_成员详情& push) {
    const PlayerMenuPush menu(push);
    LogDebug("帮派_成员详情{0}", menu.id);
    // A class without a row leaves no portrait, rather than the previous member's.
    Open(menu, ClassPortrait(push.CharacterId).value_or(""));
}

}  // namespace vesk
