#include "sandbox/features/battle/recordings.h"

#include "sandbox/features/encounters.h"
#include "sandbox/features/world.h"

namespace vesk::sandbox {
namespace {

constexpr auto kChallenge = "放马过来！";

struct Viewing {
    enum { Nothing, Battle, Replay } of = Nothing;
    Recording recording = {};
    size_t shown = 0;
};

std::map<ObjectId, Recording> replays;

void TakeSeat(Player& player, Viewing viewing) {
    Require(!player.State<Look>().in_battle, "你正在战斗中");
    player.State<Viewing>() = std::move(viewing);
    EnterBattle(player);
}

/// A client says the same when a replay has run out as when the player leaves it, so both are told of the end.
void Leave(Player& player) {
    if (std::exchange(player.State<Viewing>(), {}).of == Viewing::Nothing) return;
    player.Push(push::BattleEnd{});
    LeaveBattle(player);
}

void ShowNextRound(Player& player) {
    Viewing& viewing = player.State<Viewing>();
    if (viewing.of != Viewing::Battle) return;
    if (viewing.shown == viewing.recording.records.size()) return Leave(player);
    const size_t round = viewing.shown++;
    PushRoundStage(player, static_cast<int>(viewing.shown), RoundStageTypeCode::正片);
    player.Push(push::BattleUnits{.Snapshots = viewing.recording.units[round]});
    player.Push(push::BattleVideo{.Video = viewing.recording.records[round], .ReadOnlyVideo = true});
}

const Feature recordings([] {
    OnRequest<request::BattleClientReady>([](Player&) {});
    OnRequest<request::SetBattleVideoDone>([](Player& player) { OnVideoDone.Raise(player); });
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
    OnSceneReady([](Player& player) { player.State<Viewing>() = {}; });
});

}  // namespace

List Recording::PlayRound(Field& field, const Orders& orders) {
    units.push_back(field.Snapshots());
    // A first round starts before the client's models have arrived.
    List kept = records.empty() ? field.Opening(kChallenge) : List();
    const List played = field.PlayRound(orders);
    kept.insert(kept.end(), played.begin(), played.end());
    records.push_back(kept);
    return played;
}

Recording FightOut(std::string description, Field field) {
    Recording recording{std::move(description)};
    while (!field.Winner()) recording.PlayRound(field);
    return recording;
}

void Watch(Player& player, Recording recording) {
    const push::BattleStart start{.Camp = BattleCamp::红方,
                                  .BattleUnits = recording.units.at(0),
                                  .Readonly = true,
                                  .Desc = recording.description};
    TakeSeat(player, {Viewing::Battle, std::move(recording)});
    player.Push(start);
    ShowNextRound(player);
}

void Replay(Player& player, const Recording& recording) {
    TakeSeat(player, {Viewing::Replay});
    player.Push(push::战斗_战斗录像{.Snapshots = {recording.units.begin(), recording.units.end()},
                                    .Videos = {recording.records.begin(), recording.records.end()},
                                    .Desc = recording.description});
}

ObjectId KeepReplay(Recording recording) {
    return replays.emplace(NewId(), std::move(recording)).first->first;
}

void PushRoundStage(Player& player, int round, RoundStageTypeCode stage, uint8_t seconds) {
    player.Push(push::RoundStage{.Round = static_cast<int16_t>(round), .Stage = stage, .Timer = seconds});
}

}  // namespace vesk::sandbox
