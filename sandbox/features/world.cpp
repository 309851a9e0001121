// The maps: the hero's place, the teleporters, and the players who see each other walk.

#include "sandbox/features/world.h"

#include <cmath>

#include "sandbox/features/settings.h"
#include "shared/meta/rows/characters.h"
#include "shared/meta/rows/world.h"
#include "shared/protocol/messages/world.h"

namespace vesk::sandbox {
namespace {

using Maps = MetaTable<MapObject>;
using Teleporters = MetaTable<TeleporterObject>;

/// The client repeats an order's point to within this.
constexpr float kSamePoint = 0.5f;
/// The hero is led to the near side of an avatar, and stops a little short of that, so that both can be seen.
constexpr float kBeside = 3;

// A journey that may cross several maps: place is its final end, while next_stop is only the gate
// or point of the current map. An empty target means a bare point, not an avatar.
struct Route {
    Place place;
    ObjectId target;
    /// The end of the present leg.
    Vector next_stop = {};
};

// Only the place is saved. The other fields describe the present session and start from their
// defaults after a load.
struct Whereabouts {
    Place place;
    /// False from a map's push until the client has loaded it.
    bool on_map = false;
    // Keeps the hero's own avatar from being pushed again on each change of map; LoadWorld clears
    // it when the scene is new.
    bool hero_sent = false;
    /// Where the others were told that the hero is going.
    std::optional<Vector> heading;
    std::optional<Route> route;

    static constexpr auto kSavedAs = "place";
    friend void to_json(nlohmann::json& saved, const Whereabouts& where) {
        // Written as an array of three, such as [3, 12.5, 40.0]. The order must match the one in
        // from_json, since the values carry no names.
        saved = std::tie(where.place.map_id, where.place.position.X, where.place.position.Y);
    }
    friend void from_json(const nlohmann::json& saved, Whereabouts& where) {
        std::tie(where.place.map_id, where.place.position.X, where.place.position.Y) =
            saved.get<std::tuple<uint8_t, float, float>>();
    }
};

const MapObject& MapOf(uint8_t id) {
    return Need(Maps::ById(id), "没有这张地图");
}

Place Birthplace(uint8_t map_id) {
    return {map_id, MapOf(map_id).BornPosition};
}

Vector WithinMap(Vector point, uint8_t map_id) {
    // Checked before the clamp, because comparisons with NaN are false and would not bring it into
    // range.
    if (!std::isfinite(point.X) || !std::isfinite(point.Y)) throw Rejection("the position is not finite");
    // On a map of 100 by 80, the point (120, -5) becomes (100, 0).
    return Vector::Min(Vector::Max({point.X, point.Y}, Vector::Zero), MapOf(map_id).Size);
}

/// Each game server has maps of its own.
std::vector<Player*> Neighbours(Player& player) {
    // PlayersOn leaves out those whose client is still loading, so they get no news of a map that
    // they have not entered.
    std::vector<Player*> neighbours = PlayersOn(PlaceOf(player).map_id);
    std::erase_if(neighbours, [&](Player* other) { return other == &player || other->realm_id != player.realm_id; });
    return neighbours;
}

template <DeclaredPush Message>
void TellNeighbours(Player& player, const Message& news) {
    for (Player* neighbour : Neighbours(player)) neighbour->Push(news);
}

/// A player's avatar with those who follow it.
template <class Push>
Push AvatarBatch(Player& player) {
    std::vector<MmoClientItem> followers;
    OnListFollowers.Raise(player, followers);
    const Place place = PlaceOf(player);
    return {.Leader = AvatarOf(player), .Members = followers, .MapId = place.map_id, .Position = place.position};
}

void Appear(Player& player) {
    TellNeighbours(player, AvatarBatch<push::Mmo_实例_添加>(player));
}

void Vanish(Player& player) {
    Whereabouts& where = player.State<Whereabouts>();
    where.heading.reset();
    // The exchange makes a second call silent, so the removal is told once. The neighbours are
    // found through the stored place, so this must run before the place changes.
    if (std::exchange(where.on_map, false)) TellNeighbours(player, push::Mmo_实例_删除{.Id = player.Id()});
}

/// The first teleporter on the shortest way between two maps; null if there is no way.
MetaRow<TeleporterObject> FirstTeleporter(const std::string& from, const std::string& to) {
    // Searches backwards from the goal, breadth first. With gates A to B and B to C, a search from
    // A to C first reaches B, then finds the gate A to B and returns it.
    std::set<std::string> reached{to};
    for (std::deque<std::string> frontier{to}; !frontier.empty(); frontier.pop_front()) {
        for (const auto& teleporter : Teleporters::ItemList()) {
            if (teleporter->Target != frontier.front()) continue;
            if (teleporter->From == from) return teleporter;
            // A map is queued only when first reached, so maps that lead to each other in a ring
            // do not keep the search going.
            if (reached.insert(teleporter->From).second) frontier.push_back(teleporter->From);
        }
    }
    return nullptr;
}

void WalkNextLeg(Player& player) {
    Whereabouts& where = player.State<Whereabouts>();
    if (!where.route || !where.on_map) return;
    // Taken out of the state at once: the last leg leaves no route behind, and neither does a goal
    // that no teleporter leads to. Only a leg to a gate puts it back.
    const Route route = *std::exchange(where.route, {});
    if (route.place.map_id == where.place.map_id) {
        Vector goal = route.place.position;
        // For an avatar at X 10, a hero at 4 is led to 7, and one at 15 or exactly at 10 to 13.
        if (!route.target.IsEmpty()) goal.X += where.place.position.X < goal.X ? -kBeside : kBeside;
        return player.Push(push::SetDestination{.Position = goal, .TargetId = route.target});
    }
    const auto teleporter = FirstTeleporter(MapOf(where.place.map_id).Name, MapOf(route.place.map_id).Name);
    const Vector gate = Need(teleporter, "没有通往那里的路").TeleportPosition;
    where.route = {route.place, route.target, gate};
    player.Push(push::SetDestination{.Position = gate, .TargetId = ObjectId::Empty});
}

// Runs when the client reports the map loaded. The flag on_map must be set first, since
// WalkNextLeg does nothing without it. The newcomer is shown to the others, then the others to the
// newcomer, and a route that was waiting goes on.
void EnterMap(Player& player) {
    Whereabouts& where = player.State<Whereabouts>();
    where.on_map = true;
    if (!std::exchange(where.hero_sent, true)) {
        player.Push(AvatarBatch<push::Mmo_设置主控>(player));
    }
    Appear(player);
    ResendAvatars(player);
    OnMapEntered.Raise(player);
    WalkNextLeg(player);
}

void SetOut(Player& player, const request::SetDestination& request) {
    Whereabouts& where = player.State<Whereabouts>();
    const Vector destination = WithinMap(request.Destination, PlaceOf(player).map_id);
    if (!where.on_map) return;
    // The client's echo of a led leg arrives here too. With the stop at (50, 20), a request for
    // (50.3, 20) keeps the route, while (52, 20) counts as the player's own choice and drops it.
    if (where.route && Vector::Distance(where.route->next_stop, destination) > kSamePoint) where.route.reset();
    where.heading = destination;
    TellNeighbours(player, push::Mmo_实例_移动{.Id = player.Id(), .Destination = destination});
}

/// A walk by the stick has no destination, so the others follow these reports instead.
void ReportPosition(Player& player, const request::MapUpdatePosition& report) {
    Whereabouts& where = player.State<Whereabouts>();
    const Vector position = WithinMap(report.Position, PlaceOf(player).map_id);
    if (!where.on_map) return;
    const Vector before = std::exchange(where.place.position, position);
    // While the hero gets nearer to the announced heading, the others already know the way. With
    // the heading at 20, a step from 5 to 6 is silent; a step from 5 to 4 clears the heading and
    // is reported.
    if (where.heading && Vector::Distance(position, *where.heading) < Vector::Distance(before, *where.heading)) return;
    where.heading.reset();
    TellNeighbours(player, push::Mmo_实例_移动{.Id = player.Id(), .Destination = position});
}

void Teleport(Player& player, const request::TriggerTeleport& request) {
    const TeleporterObject& teleporter = Need(Teleporters::ById(request.TeleportId), "没有这个传送点");
    // A trigger for a gate of another map, such as one that arrives after the hero has moved on,
    // is ignored without an error.
    if (teleporter.From != MapOf(PlaceOf(player).map_id).Name) return;
    std::optional<Route>& route = player.State<Whereabouts>().route;
    // Exact comparison works because next_stop was copied from this same field. The gate of the
    // route keeps it for EnterMap to continue on the next map; another gate ends it.
    if (route && route->next_stop != teleporter.TeleportPosition) route.reset();
    Transport(player, {Need(Maps::ByName(teleporter.Target), "没有这张地图").Id, teleporter.BornPosition});
}

void LoadWorld(Player& player) {
    // A fresh scene has no hero yet, so the next EnterMap must send it again.
    player.State<Whereabouts>().hero_sent = false;
    player.State<Whereabouts>().route.reset();
    Transport(player, PlaceOf(player));
}

const Feature world([] {
    OnSceneReady(LoadWorld);
    OnLeave(Vanish);
    OnUnstick([](Player& player) {
        // Must come before the place is set, as in Transport.
        Vanish(player);
        player.State<Whereabouts>().place = Birthplace(PlaceOf(player).map_id);
    });
    OnRequest<request::地图加载完成>(EnterMap);
    OnRequest(SetOut);
    OnRequest(ReportPosition);
    OnRequest(Teleport);
    OnRequest<request::停止跟踪>([](Player& player) { player.State<Whereabouts>().route.reset(); });
    OnRequest(
        [](Player& player, const request::抵达目标& request) { OnReachedTarget.Raise(player, request.TargetId); });
    OnCommand("transport", [](Player& player, uint8_t map_id, std::optional<Vector> position) {
        Transport(player, position ? Place{map_id, *position} : Birthplace(map_id));
    });
});

}  // namespace

Place PlaceOf(Player& player) {
    Place& place = player.State<Whereabouts>().place;
    // An unknown map is replaced in the state itself, so code that reads the stored place directly
    // sees the repaired one afterwards.
    if (!Maps::ById(place.map_id)) place = Birthplace(kHomeMap);
    return place;
}

// The old neighbours are told first, while the place still names their map. The hero then stays
// off the map until the client reports that the new one is loaded.
void Transport(Player& player, const Place& place) {
    Vanish(player);
    player.State<Whereabouts>().place = place;
    player.Push(push::加载地图{.MapId = place.map_id, .Position = place.position});
}

// Replaces an earlier route. If the map is still loading, the route waits and EnterMap starts it.
void Lead(Player& player, const Place& place, const ObjectId& target) {
    player.State<Whereabouts>().route = {place, target};
    WalkNextLeg(player);
}

MmoClientItem AvatarOf(Player& player) {
    const Look& look = player.State<Look>();
    const CharacterObject& character = Need(MetaTable<CharacterObject>::ById(player.class_id), "没有这个职业");
    return {.Id = player.Id(),
            .MmoType = MmoTypeCode::Character,
            .Name = player.name,
            .ModelTypeId = look.model_id != 0 ? look.model_id : character.ModelMeta->Id,
            .Title = look.title,
            .IsTeamLeader = look.leads_team,
            .IsInBattle = look.in_battle,
            .Stage = look.stage};
}

void RefreshAvatar(Player& player) {
    player.Push(push::Mmo_外观刷新{.Avatar = AvatarOf(player)});
    // Neighbours get the whole avatar again through the same push that first showed it.
    if (player.State<Whereabouts>().on_map) Appear(player);
}

void Say(Player& player, const std::string& words) {
    const push::Mmo_普通喊话 speech{.Id = player.Id(), .Words = words};
    // The speaker is not among the neighbours, so the words are pushed to them separately.
    player.Push(speech);
    TellNeighbours(player, speech);
}

void RefreshFollowers(Player& player) {
    if (!player.State<Whereabouts>().on_map) return;
    player.Push(AvatarBatch<push::Mmo_设置主控>(player));
    Appear(player);
}

void ResendAvatars(Player& viewer) {
    for (Player* neighbour : Neighbours(viewer)) viewer.Push(AvatarBatch<push::Mmo_实例_添加>(*neighbour));
    OnAvatarsWanted.Raise(viewer, PlaceOf(viewer).map_id);
}

void ShowAvatar(Player& viewer, const MmoClientItem& avatar, const Place& place) {
    viewer.Push(push::Mmo_实例_添加{
        .Leader = avatar, .Members = std::vector<MmoClientItem>{}, .MapId = place.map_id, .Position = place.position});
}

// Covers all game servers and includes the asking player; Neighbours narrows it down.
std::vector<Player*> PlayersOn(uint8_t map_id) {
    std::vector<Player*> players = OnlinePlayers();
    std::erase_if(players, [&](Player* player) {
        const Whereabouts& where = player->State<Whereabouts>();
        return !where.on_map || where.place.map_id != map_id;
    });
    return players;
}

}  // namespace vesk::sandbox
