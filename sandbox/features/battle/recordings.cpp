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
    PushFightEvent(player, FightEventCode::BattleEnd);
    LeaveBattle(player);
}

void ShowNextRound(Player& player) {
    Viewing& viewing = player.State<Viewing>();
    if (viewing.of != Viewing::Battle) return;
    if (viewing.shown == viewing.recording.records.size()) return Leave(player);
    const size_t round = viewing.shown++;
    PushRoundStage(player, static_cast<int>(viewing.shown), RoundStageTypeCode::正片);
    PushFightEvent(player, FightEventCode::BattleUnits, {{1, viewing.recording.units[round]}});
    PushFightEvent(player, FightEventCode::BattleVideo, {{1, viewing.recording.records[round]}, {2, true}});
}

const Feature recordings([] {
    OnRequest(OperationCode::BattleClientReady, [](Player&) {});
    OnRequest(OperationCode::SetBattleVideoDone, [](Player& player) { OnVideoDone.Raise(player); });
    OnRequest(OperationEventCode::心跳检测, [](Player&, uint8_t) {});
    OnRequest(OperationEventCode::战斗加速, [](Player& player, uint8_t speed) {
        player.Push(SubEventCode::战斗加速, {{1, static_cast<uint8_t>(speed % 3 + 1)}});
    });
    OnRequest(OperationEventCode::战斗_退出观战, Leave);
    OnRequest(OperationEventCode::战斗_战斗录像, [](Player& player, ObjectId id) {
        Require(replays.contains(id), "录像已经过期");
        Replay(player, replays.at(id));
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
    using Key = BattleEventParameterCode;
    const ParameterTable start{{Key::Camp, BattleCamp::红方},
                               {Key::Readonly, true},
                               {Key::BattleUnits, recording.units.at(0)},
                               {Key::Desc, recording.description}};
    TakeSeat(player, {Viewing::Battle, std::move(recording)});
    PushFightEvent(player, FightEventCode::BattleStart, start);
    ShowNextRound(player);
}

void Replay(Player& player, const Recording& recording) {
    TakeSeat(player, {Viewing::Replay});
    player.Push(SubEventCode::战斗_战斗录像,
                {{1, recording.units}, {2, recording.records}, {3, recording.description}});
}

ObjectId KeepReplay(Recording recording) {
    return replays.emplace(NewId(), std::move(recording)).first->first;
}

void PushFightEvent(Player& player, FightEventCode code, ParameterTable parameters) {
    player.Push(EventCode::FightChanelEvent, parameters.Set(BattleEventParameterCode::Code, code));
}

void PushRoundStage(Player& player, int round, RoundStageTypeCode stage, uint8_t seconds) {
    PushFightEvent(player, FightEventCode::RoundStage, {{1, static_cast<int16_t>(round)}, {2, stage}, {3, seconds}});
}

}  // namespace vesk::sandbox
