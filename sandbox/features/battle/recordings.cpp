/*
 * Records battles round by round and shows them to players who command nothing. Watch sends a
 * single round and ShowNextRound the following one whenever the client reports that it has played,
 * until Leave ends the viewing; Replay sends all rounds at once and waits for the client to leave.
 * The player's Viewing holds what is on and over which connection, so that a report on the other
 * one is ignored. Recordings can also be kept under an id or turned into text and back.
 */
#include "sandbox/features/battle/recordings.h"

#include "foundation/wire/framing.h"
#include "sandbox/features/encounters.h"
#include "sandbox/features/world.h"
#include "shared/model/hex.h"

namespace vesk::sandbox {
namespace {

constexpr auto kChallenge = "放马过来！";

// For a replay only the kind and the connection are set, as its rounds have all been sent. In a
// watched battle, shown counts the rounds sent so far.
struct Viewing {
    enum { Nothing, Battle, Replay } of = Nothing;
    Recording recording = {};
    size_t shown = 0;
    /// Shown over the battle server's connection.
    bool siege = false;
};

/// On the connection that the viewing is shown over.
template <class Message>
void Show(Player& player, bool siege, const Message& push) {
    if (siege) {
        player.PushSiege(push);
    } else {
        player.Push(push);
    }
}

// Shared by all players and held in memory only, so an id from before a restart is answered as
// expired.
std::map<ObjectId, Recording> replays;

void TakeSeat(Player& player, Viewing viewing) {
    Require(!player.State<Look>().in_battle, "你正在战斗中");
    player.State<Viewing>() = std::move(viewing);
    EnterBattle(player);
}

/// A client says the same when a replay has run out as when the player leaves it, so both are told of the end.
/// The end travels on the game's connection, whichever connection showed the battle: the avatars of the map follow it
/// there, and a client drops avatars that come while its battle still runs, so they must not overtake it.
void Leave(Player& player) {
    // Cleared first, so a second request to leave finds Nothing and doesn't send the end twice.
    const Viewing left = std::exchange(player.State<Viewing>(), {});
    if (left.of == Viewing::Nothing) return;
    player.Push(push::BattleEnd{});
    LeaveBattle(player);
}

void ShowNextRound(Player& player) {
    Viewing& viewing = player.State<Viewing>();
    if (viewing.of != Viewing::Battle) return;
    // The report on the last round ends the viewing. With three rounds, Watch sends the first, two
    // reports bring the others, and the third report leads here.
    if (viewing.shown == viewing.recording.records.size()) return Leave(player);
    const size_t round = viewing.shown++;
    Show(player, viewing.siege,
         push::RoundStage{
             .Round = static_cast<int16_t>(viewing.shown), .Stage = RoundStageTypeCode::正片, .Timer = uint8_t{0}});
    Show(player, viewing.siege, push::BattleUnits{.Snapshots = viewing.recording.units[round]});
    Show(player, viewing.siege, push::BattleVideo{.Video = viewing.recording.records[round], .ReadOnlyVideo = true});
}

const Feature recordings([] {
    OnRequest<request::BattleClientReady>([](Player&) {});
    // The client says so on both connections: each counts only for what is shown over it.
    OnRequest<request::SetBattleVideoDone>([](Player& player) {
        // Raises the hook that also drives commanded battles. The other connection calls
        // ShowNextRound directly, so a report there can't move a commanded battle on.
        if (!player.State<Viewing>().siege) OnVideoDone.Raise(player);
    });
    OnSiegeRequest<request::SetBattleVideoDone>([](Player& player) {
        if (player.State<Viewing>().siege) ShowNextRound(player);
    });
    OnSiegeRequest<request::战斗_退出观战>(Leave);
    OnSiegeRequest([](Player& player, const request::战斗加速& request) {
        // Steps through the speeds in a circle: 1 gives 2, 2 gives 3, and 3 gives 1.
        player.PushSiege(push::战斗加速{.Speed = static_cast<uint8_t>(request.Speed % 3 + 1)});
    });
    OnSiegeRequest([](Player& player, const request::战斗_战斗录像& request) {
        Require(replays.contains(request.Id), "录像已经过期");
        Replay(player, replays.at(request.Id), /*over_siege=*/true);
    });
    OnRequest([](Player&, const request::心跳检测&) {});
    OnRequest([](Player& player, const request::战斗加速& request) {
        player.Push(push::战斗加速{.Speed = static_cast<uint8_t>(request.Speed % 3 + 1)});
    });
    OnRequest<request::战斗_退出观战>(Leave);
    OnRequest([](Player& player, const request::战斗_战斗录像& request) {
        Require(replays.contains(request.Id), "录像已经过期");
        Replay(player, replays.at(request.Id));
    });
    OnVideoDone(ShowNextRound);
    // Unlike a commanded battle, a viewing isn't resumed when the client loads its scene again.
    OnSceneReady([](Player& player) { player.State<Viewing>() = {}; });
});

}  // namespace

List Recording::PlayRound(Field& field, const Orders& orders) {
    // Taken before the round changes the field. Units and records grow together, one entry a
    // round, and ShowNextRound uses one index for both.
    units.push_back(field.Snapshots());
    // A first round starts before the client's models have arrived.
    List kept = records.empty() ? field.Opening(kChallenge) : List();
    const List played = field.PlayRound(orders);
    kept.insert(kept.end(), played.begin(), played.end());
    records.push_back(kept);
    // Without the opening, because a commanded battle has already shown its own.
    return played;
}

Recording FightOut(std::string description, Field field) {
    Recording recording{std::move(description)};
    while (!field.Winner()) recording.PlayRound(field);
    return recording;
}

void Watch(Player& player, Recording recording, bool over_siege) {
    // Needs a recording with at least one round, or at(0) throws. It is built here because the
    // next statement moves the recording away.
    const push::BattleStart start{.Camp = BattleCamp::红方,
                                  .BattleUnits = recording.units.at(0),
                                  .Readonly = true,
                                  .Desc = recording.description};
    TakeSeat(player, {.of = Viewing::Battle, .recording = std::move(recording), .siege = over_siege});
    Show(player, over_siege, start);
    ShowNextRound(player);
}

void Replay(Player& player, const Recording& recording, bool over_siege) {
    TakeSeat(player, {.of = Viewing::Replay, .siege = over_siege});
    Show(player, over_siege,
         push::战斗_战斗录像{.Snapshots = {recording.units.begin(), recording.units.end()},
                             .Videos = {recording.records.begin(), recording.records.end()},
                             .Desc = recording.description});
}

ObjectId KeepReplay(Recording recording) {
    return replays.emplace(NewId(), std::move(recording)).first->first;
}

// Saved as the bytes of a message, in hexadecimal: the description, then each round's units and records.
std::string SavedRecording(const Recording& recording) {
    Bytes bytes;
    try {
        // The numbers 1, 2 and 3 are the format: RestoredRecording reads the same ones, so texts
        // already saved depend on them.
        bytes = EncodeMessage(EventData{.Code = {},
                                        .Parameters = {{1, recording.description},
                                                       {2, List(recording.units.begin(), recording.units.end())},
                                                       {3, List(recording.records.begin(), recording.records.end())}}});
    } catch (const WireError&) {
        return {};
    }
    std::string text;
    text.reserve(2 * bytes.size());
    // Two characters a byte, the high half first: 0xA7 becomes the digits for 10 and 7.
    for (const uint8_t byte : bytes) text += {ProtocolUtils::ToHexChar(byte >> 4), ProtocolUtils::ToHexChar(byte & 15)};
    return text;
}

std::optional<Recording> RestoredRecording(std::string_view saved) {
    const std::optional<Bytes> bytes = saved.empty() ? std::nullopt : ProtocolUtils::TryParseHexString(saved);
    if (!bytes) return std::nullopt;
    try {
        const WireMessage message = DecodeMessage(*bytes);
        const EventData* event = std::get_if<EventData>(&message);
        if (!event) return std::nullopt;
        Recording recording{event->Read<std::string>(1)};
        for (const Value& round : event->Read<List>(2)) recording.units.push_back(round.As<List>().value_or(List{}));
        for (const Value& round : event->Read<List>(3)) recording.records.push_back(round.As<List>().value_or(List{}));
        // Unequal lists would have ShowNextRound read past the shorter one, and Watch needs a
        // first round.
        if (recording.units.empty() || recording.units.size() != recording.records.size()) return std::nullopt;
        return recording;
    } catch (const WireError&) {
        return std::nullopt;
    }
}

void PushRoundStage(Player& player, int round, RoundStageTypeCode stage, uint8_t seconds) {
    player.Push(push::RoundStage{.Round = static_cast<int16_t>(round), .Stage = stage, .Timer = seconds});
}

}  // namespace vesk::sandbox
