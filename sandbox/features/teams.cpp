// Teams of up to three players: founding, invitations, matching with its applications, the lead and leaving. A team
// lasts while the sandbox runs, also while its members are away, and every change reaches each member as the whole
// team.

#include "sandbox/features/teams.h"

#include <list>

#include "foundation/text/parse.h"
#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"
#include "sandbox/features/badges.h"
#include "sandbox/features/hero.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/characters.h"
#include "shared/protocol/messages/player_menu.h"
#include "shared/protocol/messages/teams.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

/// As many as the team page has slots.
constexpr size_t kMostMembers = 3;

// The leader is also one of the members, who stand in the order in which they joined. The pointers
// do not own the players, and players are told apart by address.
struct Team {
    Player* leader;
    std::vector<Player*> members;
    // While this is set, Apply may send seekers here. It is cleared when the team fills up.
    bool matching = false;
    std::vector<Player*> applicants;

    bool IsFull() const { return members.size() >= kMostMembers; }
    bool Has(const Player& player) const { return std::ranges::find(members, &player) != members.end(); }
};

/// Teams are found through their members, so a list keeps each where it is.
std::list<Team> teams;
/// Those who match without a team, waiting for one that matches.
std::vector<Player*> seekers;

// Null for a player without a team. A player is in one team at most, because the callers of Found
// and Join check this first. The pointer holds until that team is removed from the list.
Team* TeamOf(const Player& player) {
    const auto found = std::ranges::find_if(teams, [&](const Team& team) { return team.Has(player); });
    return found == teams.end() ? nullptr : &*found;
}

Team& NeedTeam(Player& player) {
    return Need(TeamOf(player), "你还没有队伍");
}

Team& NeedLed(Player& player) {
    Team& team = NeedTeam(player);
    Require(team.leader == &player, "只有队长可以这样做");
    return team;
}

Player& Find(const ObjectId& id) {
    return Need(FindPlayer(id), "找不到这位玩家");
}

TeamMemberRow MemberRow(Player& player) {
    const Look& look = player.State<Look>();
    const auto character = MetaTable<CharacterObject>::ById(player.class_id);
    // The class's own model, used when the look sets none. It stays 0 if the class or its model is
    // not in the tables.
    const int16_t class_model = character && character->ModelMeta ? character->ModelMeta->Id : 0;
    return {.Id = player.Id(),
            .ModelId = look.model_id != 0 ? look.model_id : class_model,
            .Level = SaturateTo<uint8_t>(player.level),
            .Name = player.name,
            .Title = look.title,
            .Race = character ? character->Race : RaceTypeCode{},
            .MmoType = MmoTypeCode::Character};
}

/// The leader's avatar wears the team's flag.
void MarkLead(Player& player, bool leads) {
    Look& look = player.State<Look>();
    // SendTeam calls this for every member at each change, so the avatar is refreshed only when
    // the flag really changes.
    if (look.leads_team == leads) return;
    look.leads_team = leads;
    RefreshAvatar(player);
}

void SendTeam(Player& player, const Team& team) {
    push::队伍_全队信息 push{.LeaderId = team.leader->Id(), .Matching = team.matching};
    for (Player* member : team.members) push.Members.push_back(MemberRow(*member));
    player.Push(push);
}

// Brings the flags into line with `leader` before sending the roster, so a change of leader needs
// only the new pointer and this call.
void SendTeam(const Team& team) {
    for (Player* member : team.members) {
        MarkLead(*member, member == team.leader);
        SendTeam(*member, team);
    }
}

// Without a team, an empty list is sent.
void SendApplicants(Player& player) {
    push::队伍_获取申请列表 push;
    if (const Team* team = TeamOf(player)) {
        for (Player* applicant : team->applicants) {
            push.Applicants.push_back({.Id = applicant->Id(),
                                       .Name = applicant->name,
                                       .Level = applicant->level,
                                       .CharacterId = applicant->class_id});
        }
    }
    player.Push(push);
}

void TellTeam(const Team& team, const std::string& text, const Player* except = nullptr) {
    for (Player* member : team.members) {
        if (member != except) Toast(*member, text);
    }
}

// Clears the waiting list and the applications to every team. Found and Join both call it, so
// nobody who has just got a team is still listed as looking for one.
void StopSeeking(Player& player) {
    std::erase(seekers, &player);
    for (Team& team : teams) std::erase(team.applicants, &player);
}

// The caller must have checked that the player has no team. The reference stays good as other
// teams come and go.
Team& Found(Player& player) {
    StopSeeking(player);
    return teams.emplace_back(Team{.leader = &player, .members = {&player}});
}

void StopMatching(Team& team) {
    if (!team.matching) return;
    team.matching = false;
    for (Player* member : team.members) member->Push(push::队伍_停止匹配{});
}

// The caller must have checked that the team has room and that the player is in no team.
void Join(Team& team, Player& player) {
    StopSeeking(player);
    team.members.push_back(&player);
    // A member walks behind the leader.
    if (team.leader != &player) team.leader->Push(push::Mmo_跟随者_添加{});
    // Done before the roster is sent, so that the roster already says that matching is over. With
    // three slots, this happens when the third member joins.
    if (team.IsFull()) StopMatching(team);
    SendTeam(team);
    TellTeam(team, Format("{0}加入了队伍", Literal(player.name)), &player);
}

/// A seeker becomes an applicant of the first matching team with room, whose leader is told.
bool Apply(Player& seeker) {
    for (Team& team : teams) {
        if (!team.matching || team.IsFull() || team.Has(seeker)) continue;
        // Someone who applies again is not listed twice, but the messages below are sent again.
        if (std::ranges::find(team.applicants, &seeker) == team.applicants.end()) team.applicants.push_back(&seeker);
        // This changes `seekers`, so a caller must not be looping over that list itself.
        std::erase(seekers, &seeker);
        Toast(seeker, Format("已向{0}的队伍提出入队申请", Literal(team.leader->name)));
        Toast(*team.leader, Format("{0}申请加入队伍", Literal(seeker.name)));
        SetBadge(*team.leader, RedTypeCode::队伍有新人申请, true);
        SendApplicants(*team.leader);
        return true;
    }
    return false;
}

void Remove(Team& team, Player& player) {
    std::erase(team.members, &player);
    // The player is no longer among the members, so SendTeam below would not take the flag off.
    MarkLead(player, false);
    player.Push(push::队伍_离开{});
    if (team.members.empty()) {
        SetBadge(player, RedTypeCode::队伍有新人申请, false);
        // `team` is gone after this line, so neither this function nor its caller may use it once
        // the last member has left.
        teams.remove_if([&](const Team& each) { return &each == &team; });
        return;
    }
    // The lead falls to whoever has been in the team longest: if A founded it and B and then C
    // joined, B follows A.
    if (team.leader == &player) team.leader = team.members.front();
    team.leader->Push(push::Mmo_跟随者_删除{});
    SendTeam(team);
}

void Create(Player& player) {
    Require(!TeamOf(player), "你已经在队伍中了");
    SendTeam(Found(player));
    Toast(player, "队伍已创建");
}

void Leave(Player& player, const request::队伍_离开& request) {
    // The request may leave out the id. If it has one, it must be the player's own.
    Require(!request.Id || *request.Id == player.Id(), "只能让自己离开队伍");
    LeaveTeam(player);
}

void Kick(Player& player, const request::队伍_踢出& request) {
    Team& team = NeedLed(player);
    Player& member = Find(request.Id);
    // Leaders cannot remove themselves. The leader therefore stays in the team, which keeps `team`
    // valid for the message after Remove.
    Require(team.Has(member) && &member != &player, "对方不是你的队员");
    Remove(team, member);
    Toast(member, "你被请离了队伍");
    TellTeam(team, Format("{0}被请离了队伍", Literal(member.name)));
}

void Invite(Player& player, const request::队伍_邀请& request) {
    Player& other = Find(request.Id);
    Require(&other != &player, "不能邀请自己");
    Require(!TeamOf(other), "对方已经在队伍中了");
    if (const Team* team = TeamOf(player)) Require(!team->IsFull(), "队伍已满");
    Toast(player, Format("已向{0}发出组队邀请", Literal(other.name)));
    // The answer may come much later, so the checks are made again when it does. A player without
    // a team founds one only now, so an invitation that is turned down leaves no team behind.
    Confirm(other, "组队邀请", Format("{0}邀请你加入队伍", Literal(player.name)), [&player, &other] {
        Require(!TeamOf(other), "你已经在队伍中了");
        Team* team = TeamOf(player);
        if (!team) team = &Found(player);
        Require(!team->IsFull(), "队伍已满");
        Join(*team, other);
    });
}

void Accept(Player& player, const request::队伍_同意申请& request) {
    Team& team = NeedLed(player);
    Player& applicant = Find(request.Id);
    Require(std::ranges::find(team.applicants, &applicant) != team.applicants.end(), "对方没有申请加入");
    // Taken off before the two checks below, so an application is used up even if one of them
    // refuses it.
    std::erase(team.applicants, &applicant);
    Require(!TeamOf(applicant), "对方已经加入了别的队伍");
    Require(!team.IsFull(), "队伍已满");
    Join(team, applicant);
    // The badge stays on while others are still waiting.
    if (team.applicants.empty()) SetBadge(player, RedTypeCode::队伍有新人申请, false);
    SendApplicants(player);
}

void ClearApplicants(Player& player) {
    NeedLed(player).applicants.clear();
    SetBadge(player, RedTypeCode::队伍有新人申请, false);
    SendApplicants(player);
}

void PassLead(Player& player, const request::队伍_移交队长& request) {
    Team& team = NeedLed(player);
    Player& member = Find(request.Id);
    Require(team.Has(member), "对方不是你的队员");
    team.leader = &member;
    SendTeam(team);
    TellTeam(team, Format("{0}成为了队长", Literal(member.name)));
}

// Works from both sides: a team opens itself to those waiting, and a player without a team looks
// for an open one.
void StartMatching(Player& player) {
    if (Team* team = TeamOf(player)) {
        Require(!team->IsFull(), "队伍已满");
        team->matching = true;
        SendTeam(*team);
        Toast(player, "开始匹配队员");
        // Loops over a copy, since Apply takes each seeker off the real list. Each applies to the
        // first matching team with room, which may be an older one than this.
        for (Player* seeker : std::vector(seekers)) Apply(*seeker);
        return;
    }
    // Put on the list before applying. Apply takes the player off again if it finds a team, and
    // otherwise the player waits there for the next team that starts matching.
    if (std::ranges::find(seekers, &player) == seekers.end()) seekers.push_back(&player);
    if (!Apply(player)) Toast(player, "正在为你寻找队伍……");
}

void StopMatching(Player& player) {
    if (Team* team = TeamOf(player)) return StopMatching(*team);
    // Also withdraws applications already made, not just the place among the seekers.
    StopSeeking(player);
    player.Push(push::队伍_停止匹配{});
}

void SendMemberMenu(Player& player, const request::队伍_队员详情& request) {
    using enum OperationMenuCode;
    Player& member = Find(request.Id);
    const Team* team = TeamOf(player);
    std::vector<OperationMenuCode> actions;
    // Tested first, so that leaders who pick themselves are not offered the actions meant for
    // their members. Someone in another team, or a teammate seen by a member who does not lead,
    // gets no actions.
    if (&member == &player) {
        actions = {离开队伍};
    } else if (team && team->leader == &player && team->Has(member)) {
        actions = {移交队长, 请离队伍};
    } else if (!TeamOf(member)) {
        actions = {组队};
    }
    player.Push(push::队伍_队员详情{.Id = member.Id(),
                                    .Number = member.number,
                                    .ModelId = MemberRow(member).ModelId,
                                    .Name = member.name,
                                    .Faction = "无",
                                    .Actions = actions});
}

const Feature teams_feature([] {
    OnRequest<request::队伍_创建>(Create);
    OnRequest(Leave);
    OnRequest(Kick);
    OnRequest(Invite);
    OnRequest<request::队伍_获取申请列表>(SendApplicants);
    OnRequest(Accept);
    OnRequest<request::队伍_清空申请列表>(ClearApplicants);
    OnRequest(PassLead);
    OnRequest<request::队伍_开始匹配>(StartMatching);
    // The lambda picks the overload that takes a player, as StopMatching also exists for a team.
    OnRequest<request::队伍_停止匹配>([](Player& player) { StopMatching(player); });
    OnRequest(SendMemberMenu);
    // The team outlasts a member's absence, so the roster is sent again whenever that member's
    // scene is ready.
    OnSceneReady([](Player& player) {
        if (const Team* team = TeamOf(player)) SendTeam(player, *team);
    });
    OnLevelUp([](Player& player) {
        const Team* team = TeamOf(player);
        if (!team) return;
        for (Player* member : team->members)
            member->Push(push::队伍_队员升级{.Id = player.Id(), .Level = player.level});
    });
});

}  // namespace

// Joins at once, without asking either player. The member is checked before a team is founded, so
// a refusal there leaves the leader without a new one.
void JoinTeamOf(Player& leader, Player& member) {
    Require(&leader != &member, "不能和自己组队");
    Require(!TeamOf(member), Format("{0}已经在队伍中了", Literal(member.name)));
    Team* team = TeamOf(leader);
    if (!team) team = &Found(leader);
    Require(!team->IsFull(), "队伍已满");
    Join(*team, member);
}

void LeaveTeam(Player& player) {
    Team& team = NeedTeam(player);
    // Told before Remove, which destroys the team if this was its last member.
    TellTeam(team, Format("{0}离开了队伍", Literal(player.name)), &player);
    Remove(team, player);
    Toast(player, "你离开了队伍");
}

bool IsInTeam(const Player& player) {
    return TeamOf(player) != nullptr;
}

// False when `one` has no team, even if `other` has none either.
bool ShareATeam(const Player& one, const Player& other) {
    const Team* team = TeamOf(one);
    return team && team->Has(other);
}

}  // namespace vesk::sandbox
