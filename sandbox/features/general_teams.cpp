// The ten-position teams of generals. In the two free teams the middle of the back row is the character's.

#include "shared/protocol/messages/general_teams.h"

#include "sandbox/feature.h"
#include "sandbox/features/generals.h"

namespace vesk::sandbox {
namespace {

bool IsFreeTeam(uint8_t team) {
    return team == ToNumber(TeamTypeCode::队伍1) || team == ToNumber(TeamTypeCode::队伍2);
}

// The map makes an entry on first use, so a team that was never filled appears as ten empty ids.
// Map references stay valid when other teams are added.
TeamPositions& ShownTeam(Player& player) {
    Roster& roster = RosterOf(player);
    return roster.teams[roster.shown_team];
}

// Positions count from 1 and the array from 0: an id at index 7 is at position 8.
TeamPositionCode PositionOf(const TeamPositions& team, const ObjectId& id) {
    for (size_t index = 0; index < team.size(); ++index) {
        if (team[index] == id) return static_cast<TeamPositionCode>(index + 1);
    }
    return TeamPositionCode::未分配;
}

void SendTeam(Player& player) {
    Roster& roster = RosterOf(player);
    const TeamPositions& team = ShownTeam(player);
    push::武将队伍_队伍信息 push{.TeamType = roster.shown_team,
                                 .TaskTeam = static_cast<TeamTypeCode>(roster.task_team)};
    for (const OwnedGeneral& general : roster.generals) {
        const auto model = general.Model();
        push.Generals.push_back({.Id = general.id,
                                 .AnimalName = general.Name(),
                                 .Level = general.level,
                                 .Quality = ToNumber(general.quality),
                                 .AnimalType = general.type,
                                 .TeamPosition = PositionOf(team, general.id),
                                 .ModelId = model ? model->Id : int16_t{0}});
    }
    player.Push(push);
}

/// The slot of a position that a general may take.
ObjectId& Slot(Player& player, TeamPositionCode position) {
    // The range check guards the index below. Whether 后排_3 is closed depends on the team shown, so
    // the same position can be taken in teams 3 to 5.
    const auto number = ToNumber(position);
    Require(number >= 1 && number <= 10, "没有这个位置");
    Require(!(position == TeamPositionCode::后排_3 && IsFreeTeam(RosterOf(player).shown_team)), "主角位置不可替换");
    return ShownTeam(player)[number - 1];
}

void PlaceGeneral(Player& player, const request::武将队伍_武将上场& request) {
    // Called for its refusal alone: an id outside the roster must not enter a team.
    GeneralOf(player, request.Id);
    // Found before anything is cleared, so a refused position leaves the team as it was.
    ObjectId& slot = Slot(player, request.TeamPosition);
    for (ObjectId& other : ShownTeam(player)) {
        // Keeps a general at one position per team. Moving from 2 to 7 empties index 1 and then
        // fills index 6; whoever stood at 7 leaves the team and does not change places.
        if (other == request.Id) other = ObjectId();
    }
    slot = request.Id;
    SendTeam(player);
}

void RemoveFromTeam(Player& player, const request::武将队伍_武将下场& request) {
    Slot(player, request.TeamPosition) = ObjectId();
    SendTeam(player);
}

// Changes only the team that the screen shows and edits; task_team stays.
void SwitchTeam(Player& player, const request::武将队伍_切换队伍& request) {
    const auto team = ToNumber(request.TeamType);
    Require(team >= 1 && team <= 5, "没有这支队伍");
    RosterOf(player).shown_team = team;
    SendTeam(player);
}

const Feature teams([] {
    OnRequest<request::武将队伍_队伍信息>(SendTeam);
    OnRequest(PlaceGeneral);
    OnRequest(RemoveFromTeam);
    OnRequest(SwitchTeam);
});

}  // namespace
}  // namespace vesk::sandbox
