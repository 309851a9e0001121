// The war for the imperial city 长安, on the main connection. One war for all players: residents of 江东水师 hold the
// city, 虎豹骑 attack it, and a player sends generals against it, alone or in the faction's rally, which sets out as
// one troop when its time is up. Troops march for half a minute, wait at the walls for twenty seconds and then join
// the attack. Each minute every attacking troop trades a general with the first defender; a troop that has lost all
// leaves the field, and residents send more when a side runs thin. Only the battles of the reports are fought out,
// when the war is first opened. Nothing of the war is saved.

#include "shared/protocol/messages/imperial_war.h"

#include <algorithm>
#include <map>
#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/recordings.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/generals.h"

namespace vesk::sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int32_t kMarchSeconds = 30;
constexpr int32_t kJoinSeconds = 15;
constexpr int32_t kReturnSeconds = 10;
constexpr int32_t kRallySeconds = 300;
constexpr int32_t kWaitSeconds = 20;
constexpr auto kRoundPeriod = 60s;
/// What hurrying a rally costs, for each minute that it saves.
constexpr int64_t kGoldPerMinute = 2;
// Reinforcement counts troops by these two names, so troops of other factions do not keep a side
// from being reinforced.
constexpr auto kHolder = "江东水师", kAttacker = "虎豹骑";
/// Fewer troops than this on a side, and its residents send another.
constexpr size_t kThinSide = 2;

// One party of generals, moved along by its status and `arrives` together: when the time of a leg
// is up, the timer of ArriveLater picks the next status. Defending and attacking troops have no
// further leg; they leave when their generals are gone or their owner recalls them.
struct Troop {
    ObjectId id = NewId();
    ObjectId owner;
    std::string owner_name, faction;
    bool group = false;
    KingBattleStatus status = KingBattleStatus::行军途中;
    /// When the current leg ends.
    DateTime arrives = DateTime::Now();
    std::vector<KingBattleAnimalContract> generals;

    int32_t Seconds() const {
        // Rounded up, as a countdown reads: a troop is there only when no part of a second is left.
        const auto left = std::chrono::ceil<std::chrono::seconds>(arrives - DateTime::Now()).count();
        // An arrival in the past counts as 0, so 0 means that the leg is over, which is what the
        // timers and the hurry requests test for.
        return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
    }
    // The amount, power and seconds are worked out at the call, so a new record is needed after a
    // troop loses a general or its leg changes.
    KingBattleMarchContract Record() const {
        int32_t power = 0;
        for (const auto& general : generals) power += general.Power;
        return {.Id = id,
                .OwnerId = owner,
                .OwnerName = owner_name,
                .FactionName = faction,
                .IsGroup = group,
                .AnimalAmount = static_cast<int32_t>(generals.size()),
                .Second = Seconds(),
                .Status = status,
                .TotalPower = power};
    }
    // True only for troops that have joined a rally. The head of a rally has the status 集结中, and a
    // launched group is an ordinary marching troop.
    bool InRally() const { return status == KingBattleStatus::集结途中 || status == KingBattleStatus::集结抵达; }
};

// The head stands for the rally itself: its owner is the leader and its `arrives` the moment of
// setting out. It carries no generals and is not in War::troops; the troops that joined are there,
// found by faction and InRally.
struct Rally {
    Troop head;
};

struct Rank {
    std::string faction;
    int32_t seconds = 0;
    /// Held since then; the seconds run on while it holds.
    std::optional<DateTime> since;
};

// The state that all players share. The order of `troops` matters, since FightRound takes the
// first defender in it. Adding or erasing a troop can move the others in memory, so pointers and
// references from FindTroop, OwnTroop and Dispatch hold only until the next such change; whatever
// must last longer, such as a timer, keeps the id.
struct War {
    std::vector<Troop> troops;
    std::map<std::string, Rally> rallies;  ///< by faction
    std::vector<Rank> ranks;
    std::vector<KingBattleLogContract> logs;
    /// The numbers of the players whose war screen is open.
    std::set<int32_t> viewers;
    bool seeded = false;
};

War& TheWar() {
    // Made on the first call and kept as long as the server runs; requests, timers and commands
    // all work on this one object.
    static War war;
    return war;
}

std::vector<KingBattleAnimalContract> SampleGenerals(size_t first, size_t count) {
    std::vector<KingBattleAnimalContract> generals;
    const auto& types = MetaTable<AnimalObject>::ItemList();
    for (size_t i = 0; i < count && !types.empty(); ++i) {
        // Walks the table from `first` and wraps around at its end. With `first` = 12, the first
        // general has star 1 + 12 % 5 = 3 and power 9000 + 700 * (12 % 7) = 12500.
        const AnimalObject& type = *types[(first + i) % types.size()];
        generals.push_back({.Id = NewId(),
                            .AnimalType = type.Id,
                            .Name = type.AnimalName,
                            .Star = static_cast<uint8_t>(1 + (first + i) % 5),
                            .Power = 9000 + 700 * static_cast<int32_t>((first + i) % 7),
                            .Quality = static_cast<uint8_t>(type.Quality)});
    }
    return generals;
}

// Fights a fixed pair of line-ups and keeps the replay, whose id goes into the report. The
// report's names, winner and losses come from the arguments, not from that fight.
KingBattleLogContract FoughtLog(const std::string& red, const std::string& blue, bool red_wins, DateTime at) {
    Field field;
    for (Fighter& fighter : LineUpFighters(LineUpNamed("禁军操演"), BattleCamp::红方))
        field.fighters.push_back(std::move(fighter));
    for (Fighter& fighter : LineUpFighters(LineUpNamed("黄巾大营"), BattleCamp::蓝方))
        field.fighters.push_back(std::move(fighter));
    return {.BattleId = KeepReplay(FightOut(Format("皇城争夺战 · {0} 对 {1}", red, blue), std::move(field))),
            .BlueFactionName = blue,
            .RedFactionName = red,
            .BlueAllAnimalAmount = 6,
            .RedAllAnimalAmount = 5,
            .BlueAllPower = 61000,
            .RedAllPower = 54000,
            .BlueLoseAnimalAmount = red_wins ? 6 : 2,
            .RedLoseAnimalAmount = red_wins ? 3 : 5,
            .BlueLosePower = red_wins ? 61000 : 19000,
            .RedLosePower = red_wins ? 31000 : 54000,
            .RedWin = red_wins,
            .CreatedAt = at};
}

void ArriveLater(const ObjectId& id);
void RoundsFromNow();

/// Residents hold and attack the city from the start.
void Seed(War& war) {
    // Set once, at the first opening or the first report by command. A second pass would add the
    // troops again and start a second chain of rounds, so that generals would fall twice as often.
    if (war.seeded) return;
    war.seeded = true;
    const std::vector<Player*> residents = Residents();
    const auto resident = [&](size_t i) -> std::pair<ObjectId, std::string> {
        // Without residents, each troop gets a fresh owner id.
        if (residents.empty()) return {NewId(), "无名氏"};
        const Player& one = *residents[i % residents.size()];
        return {one.Id(), one.name};
    };
    const auto add = [&](size_t who, const char* faction, KingBattleStatus status, int32_t seconds, size_t generals) {
        const auto [id, name] = resident(who);
        war.troops.push_back({.owner = id,
                              .owner_name = name,
                              .faction = faction,
                              .status = status,
                              .arrives = DateTime::Now() + std::chrono::seconds(seconds),
                              .generals = SampleGenerals(who * 3, generals)});
    };
    add(4, kHolder, KingBattleStatus::防守中, 0, 3);
    add(5, kHolder, KingBattleStatus::防守中, 0, 2);
    add(6, kHolder, KingBattleStatus::防守中, 0, 4);
    add(7, kAttacker, KingBattleStatus::进攻中, 0, 3);
    add(8, kAttacker, KingBattleStatus::进攻中, 0, 2);
    add(9, kAttacker, KingBattleStatus::等待进攻, kWaitSeconds, 3);
    add(1, "桃园结义", KingBattleStatus::行军途中, 900, 2);
    // The rank given a third value is the one that holds: its time runs on, while the other two
    // stand still.
    war.ranks = {{kAttacker, 1800}, {"桃园结义", 640}, {kHolder, 3600, DateTime::Now()}};
    const DateTime now = DateTime::Now();
    war.logs = {FoughtLog(kAttacker, kHolder, false, now - 40min), FoughtLog(kHolder, "桃园结义", true, now - 2h)};
    // Defenders and attackers have no leg left, so their timers find nothing to do; the waiting
    // troop and the marching one are moved on by theirs.
    for (const Troop& troop : war.troops) ArriveLater(troop.id);
    RoundsFromNow();
}

/// The faction that the player fights for; empty for one who fights alone, and has no rally.
std::string SideOf(Player& player) {
    return FactionNameOf(player);
}

// What goes to whom

void SendCity(Player& player) {
    const War& war = TheWar();
    push::皇城争夺战_刷新长安 push{.CityId = ObjectId::FromNumber(1), .FactionName = kHolder};
    for (const Rank& rank : war.ranks) {
        int64_t seconds = rank.seconds;
        // `seconds` is not written back while the rank holds; the running part is added at each
        // send. A rank of 3600 that has held for 90 seconds since the war was opened is shown as
        // 3690.
        if (rank.since)
            seconds += std::chrono::duration_cast<std::chrono::seconds>(DateTime::Now() - *rank.since).count();
        push.Ranks.push_back({.Rank = 0,
                              .Second = static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)),
                              .FactionName = rank.faction,
                              .Active = rank.since.has_value()});
    }
    player.Push(push);
}

std::vector<KingBattleMarchContract> Records(auto&& keep) {
    std::vector<KingBattleMarchContract> records;
    for (const Troop& troop : TheWar().troops) {
        if (keep(troop)) records.push_back(troop.Record());
    }
    return records;
}

std::vector<KingBattleMarchContract> OfStatus(KingBattleStatus status) {
    return Records([&](const Troop& troop) { return troop.status == status; });
}

void SendMine(Player& player) {
    const ObjectId me = player.Id();
    player.Push(push::皇城争夺战_我的部队_全量刷新{.Marches = Records([&](const Troop& t) { return t.owner == me; })});
}

void SendRally(Player& player) {
    const War& war = TheWar();
    const std::string side = SideOf(player);
    const auto rally = war.rallies.find(side);
    // A player without a faction has an empty side, under which StartRally lets no rally be made,
    // so nothing is sent.
    if (rally == war.rallies.end()) return;
    player.Push(push::皇城争夺战_帮派集结_全量刷新{
        .Rally = rally->second.head.Record(),
        .Marches = Records([&](const Troop& troop) { return troop.InRally() && troop.faction == side; })});
}

// The complete lists, for a screen that has just opened; afterwards Announce and Withdraw send
// only the changes.
void SendAll(Player& player) {
    SendCity(player);
    player.Push(push::皇城争夺战_防守列表_全量刷新{.Marches = OfStatus(KingBattleStatus::防守中)});
    player.Push(push::皇城争夺战_进攻_进攻中_全量刷新{.Marches = OfStatus(KingBattleStatus::进攻中)});
    player.Push(push::皇城争夺战_进攻_等待中_全量刷新{.Marches = OfStatus(KingBattleStatus::等待进攻)});
    player.Push(push::皇城争夺战_进攻_行军中_全量刷新{.Marches = OfStatus(KingBattleStatus::行军途中)});
    SendMine(player);
    SendRally(player);
}

/// Each player whose war screen is open.
void ToViewers(const std::function<void(Player&)>& send) {
    for (Player* player : OnlinePlayers()) {
        // Players are looked up among those online at every call, so `viewers` holds numbers and
        // no pointers that could outlive a player.
        if (TheWar().viewers.contains(player->number)) send(*player);
    }
}

/// Those of one side whose war screen is open.
void ToSide(const std::string& side, const std::function<void(Player&)>& send) {
    ToViewers([&](Player& player) {
        if (SideOf(player) == side) send(player);
    });
}

// A troop enters, changes or leaves the lists that show it.

/// A list's add push for a troop new to it, its update push for one it shows.
template <class Added, class Updated>
void Tell(Player& player, bool added, const KingBattleMarchContract& record) {
    if (added) {
        player.Push(Added{record});
    } else {
        player.Push(Updated{record});
    }
}

// The status picks the list, so a troop that changes lists goes through Withdraw under its old
// status first and through Announce under the new one. `added` is false for a troop that stays
// where it is and has only new figures. The owner's own list is told too, if the owner has the war
// screen open.
void Announce(const Troop& troop, bool added) {
    const KingBattleMarchContract record = troop.Record();
    ToViewers([&](Player& player) {
        switch (troop.status) {
            case KingBattleStatus::行军途中:
                Tell<push::皇城争夺战_进攻_行军中_添加, push::皇城争夺战_进攻_行军中_更新>(player, added, record);
                break;
            case KingBattleStatus::等待进攻:
                Tell<push::皇城争夺战_进攻_等待中_添加, push::皇城争夺战_进攻_等待中_更新>(player, added, record);
                break;
            case KingBattleStatus::进攻中:
                Tell<push::皇城争夺战_进攻_进攻中_添加, push::皇城争夺战_进攻_进攻中_更新>(player, added, record);
                break;
            case KingBattleStatus::防守中:
                Tell<push::皇城争夺战_防守列表_添加, push::皇城争夺战_防守列表_更新>(player, added, record);
                break;
            case KingBattleStatus::集结途中:
                // The rally lists are shown to the troop's own faction alone, and get the same
                // push for a new troop and a changed one.
                if (SideOf(player) == troop.faction) player.Push(push::皇城争夺战_集结行军队列_添加{record});
                break;
            case KingBattleStatus::集结抵达:
                if (SideOf(player) == troop.faction) player.Push(push::皇城争夺战_集结目的地_添加{record});
                break;
            default:
                break;
        }
        if (player.Id() == troop.owner) {
            if (added)
                player.Push(push::皇城争夺战_我的部队_添加{record});
            else
                player.Push(push::皇城争夺战_我的部队_更新{record});
        }
    });
}

// Reads the status to find the list that shows the troop, so it must run before the status
// changes. It works on the values alone, and the troop may already be gone from the war.
// `from_mine` is true when the troop leaves the war altogether, and false when it only leaves a
// list.
void Withdraw(const Troop& troop, bool from_mine) {
    ToViewers([&](Player& player) {
        switch (troop.status) {
            case KingBattleStatus::行军途中:
                player.Push(push::皇城争夺战_进攻_行军中_删除{.MarchId = troop.id});
                break;
            case KingBattleStatus::等待进攻:
                player.Push(push::皇城争夺战_进攻_等待中_删除{.MarchId = troop.id});
                break;
            case KingBattleStatus::进攻中:
                player.Push(push::皇城争夺战_进攻_进攻中_删除{.MarchId = troop.id});
                break;
            case KingBattleStatus::防守中:
                player.Push(push::皇城争夺战_防守列表_删除{.MarchId = troop.id});
                break;
            case KingBattleStatus::集结途中:
                if (SideOf(player) == troop.faction)
                    player.Push(push::皇城争夺战_集结行军队列_删除{.MarchId = troop.id});
                break;
            case KingBattleStatus::集结抵达:
                if (SideOf(player) == troop.faction) player.Push(push::皇城争夺战_集结目的地_删除{.MarchId = troop.id});
                break;
            default:
                break;
        }
        if (from_mine && player.Id() == troop.owner) player.Push(push::皇城争夺战_我的部队_删除{.MarchId = troop.id});
    });
}

Troop* FindTroop(const ObjectId& id) {
    auto& troops = TheWar().troops;
    const auto found = std::ranges::find(troops, id, &Troop::id);
    return found == troops.end() ? nullptr : &*found;
}

// The owner check is needed because the lists show everyone's troops with their ids. A group that
// set out from a rally belongs to its leader alone.
Troop& OwnTroop(Player& player, const ObjectId& id) {
    Troop& troop = Need(FindTroop(id), "这支部队已经不在了");
    Require(troop.owner == player.Id(), "这不是你的部队");
    return troop;
}

/// At the end of each leg: marchers wait at the walls, those waiting go into the attack, those joining the rally are
/// there, those going home are home.
void ArriveLater(const ObjectId& id) {
    const auto left = FindTroop(id) ? FindTroop(id)->Seconds() : 0;
    // Captures the id, since the troop may have moved in memory or be gone by then. The 50
    // milliseconds make the timer fire after the arrival, when Seconds() is 0; fired early, the
    // callback would return without a new timer and the troop would stand still.
    After(std::chrono::seconds(left) + 50ms, [id] {
        Troop* troop = FindTroop(id);
        if (!troop || troop->Seconds() > 0) return;  // hurried or recalled: another timer follows it
        switch (troop->status) {
            case KingBattleStatus::行军途中:
                Withdraw(*troop, false);
                troop->status = KingBattleStatus::等待进攻;
                // Set before Announce, whose record shows the countdown, and before ArriveLater,
                // which takes its delay from it.
                troop->arrives = DateTime::Now() + std::chrono::seconds(kWaitSeconds);
                Announce(*troop, true);
                ArriveLater(troop->id);
                break;
            case KingBattleStatus::等待进攻:
                Withdraw(*troop, false);
                troop->status = KingBattleStatus::进攻中;
                Announce(*troop, true);
                break;
            case KingBattleStatus::集结途中:
                Withdraw(*troop, false);
                // Waits here, with no timer of its own, for its rally to set out or be cancelled.
                troop->status = KingBattleStatus::集结抵达;
                Announce(*troop, true);
                break;
            case KingBattleStatus::返回途中: {
                // Copied before the erase, which destroys what `troop` points to, while the
                // comparison and Withdraw still need its values.
                const Troop gone = *troop;
                std::erase_if(TheWar().troops, [&](const Troop& t) { return t.id == gone.id; });
                Withdraw(gone, true);
                break;
            }
            default:
                break;
        }
    });
}

std::vector<KingBattleAnimalContract> Chosen(Player& player, const ArrayList<ObjectId>& ids) {
    Require(!ids.empty(), "请选择至少一个武将");
    // A general is busy as long as a troop in the field has it, those of a rally included, and is
    // free again once the troop is home or has lost it.
    std::set<ObjectId> busy;
    for (const Troop& troop : TheWar().troops) {
        for (const auto& general : troop.generals) busy.insert(general.Id);
    }
    std::vector<KingBattleAnimalContract> generals;
    for (const ObjectId& id : ids) {
        const OwnedGeneral& general = Need(FindGeneral(player, id), "没有这个武将");
        Require(!busy.contains(id), general.Name() + "已经出征");
        // A repeated id would pass the busy check, because the troop being put together is not in
        // the war yet.
        Require(std::ranges::none_of(generals, [&](const auto& g) { return g.Id == id; }), "武将重复");
        // The values are copied, so the troop goes on with the star and power that the general had
        // when it was sent.
        generals.push_back({.Id = general.id,
                            .AnimalType = general.type,
                            .Name = general.Name(),
                            .Star = general.star,
                            .Power = general.Power(),
                            .Quality = static_cast<uint8_t>(general.quality)});
    }
    return generals;
}

/// Sends a troop on its first leg and tells everyone who watches.
Troop& Dispatch(Troop made, int32_t seconds) {
    made.arrives = DateTime::Now() + std::chrono::seconds(seconds);
    Troop& troop = TheWar().troops.emplace_back(std::move(made));
    // The timer comes after the troop is in the list, because ArriveLater looks it up there for
    // its delay.
    Announce(troop, true);
    ArriveLater(troop.id);
    return troop;
}

Troop& Dispatch(Player& player, std::vector<KingBattleAnimalContract> generals, KingBattleStatus status,
                int32_t seconds) {
    return Dispatch(Troop{.owner = player.Id(),
                          .owner_name = player.name,
                          .faction = SideOf(player),
                          .status = status,
                          .generals = std::move(generals)},
                    seconds);
}

// The fight at the walls

size_t Count(const std::string& faction, std::initializer_list<KingBattleStatus> statuses) {
    return static_cast<size_t>(std::ranges::count_if(TheWar().troops, [&](const Troop& troop) {
        return troop.faction == faction && std::ranges::find(statuses, troop.status) != statuses.end();
    }));
}

/// A resident of the side brings a troop: to the walls for the holder, on the march for the attacker.
void Reinforce(const std::string& faction) {
    const std::vector<Player*> residents = Residents();
    // Counts on over both sides and all rounds, so that residents take turns. The third troop,
    // with `who` = 2, takes its generals from index 2 * 5 + 2 = 12 on.
    static size_t next = 0;
    const size_t who = next++;
    const Player* resident = residents.empty() ? nullptr : residents[who % residents.size()];
    const bool holds = faction == kHolder;
    Dispatch(Troop{.owner = resident ? resident->Id() : NewId(),
                   .owner_name = resident ? resident->name : "无名氏",
                   .faction = faction,
                   .status = holds ? KingBattleStatus::防守中 : KingBattleStatus::行军途中,
                   .generals = SampleGenerals(who * 5 + 2, 3)},
             holds ? 0 : kMarchSeconds);
}

/// A troop loses its last general; with none left it leaves the field, and its owner's list.
void LoseGeneral(const ObjectId& id) {
    Troop* troop = FindTroop(id);
    if (!troop || troop->generals.empty()) return;
    // Generals fall from the back, so the one chosen first falls last.
    troop->generals.pop_back();
    if (!troop->generals.empty()) return Announce(*troop, false);
    const Troop beaten = *troop;
    std::erase_if(TheWar().troops, [&](const Troop& t) { return t.id == beaten.id; });
    Withdraw(beaten, true);
}

/// One round: every attacking troop trades a general with the first defender.
void FightRound() {
    War& war = TheWar();
    // Collected beforehand, as ids, because LoseGeneral may erase a beaten troop and shift the
    // vector under a loop over it.
    std::vector<ObjectId> attackers;
    for (const Troop& troop : war.troops) {
        if (troop.status == KingBattleStatus::进攻中) attackers.push_back(troop.id);
    }
    for (const ObjectId& attacker : attackers) {
        // Looked for again for each attacker, since the one before may have beaten the first
        // defender. Say attackers of 3, 2 and 3 generals meet defenders of 3, 2 and 4: the first
        // defender loses one to each and leaves, the attackers are down to 2, 1 and 2, and two
        // defenders remain, which is not yet thin.
        const auto defender = std::ranges::find(war.troops, KingBattleStatus::防守中, &Troop::status);
        if (defender == war.troops.end()) break;
        // Copied out because the attacker's loss can erase a troop, after which `defender` is no
        // longer valid.
        const ObjectId defending = defender->id;
        LoseGeneral(attacker);
        LoseGeneral(defending);
    }
    if (Count(kHolder, {KingBattleStatus::防守中}) < kThinSide) Reinforce(kHolder);
    using enum KingBattleStatus;
    // Troops still on their way count too, so that one already coming is not doubled.
    if (Count(kAttacker, {行军途中, 等待进攻, 进攻中}) < kThinSide) Reinforce(kAttacker);
}

/// The rounds keep time with the war, from when it was first opened.
void RoundsFromNow() {
    After(kRoundPeriod, [] {
        // The timer fires once, so each round sets up the next.
        FightRound();
        RoundsFromNow();
    });
}

// The requests

void Open(Player& player) {
    Seed(TheWar());
    TheWar().viewers.insert(player.number);
    SendAll(player);
}

void SendFreeGenerals(Player& player) {
    std::set<ObjectId> busy;
    for (const Troop& troop : TheWar().troops) {
        for (const auto& general : troop.generals) busy.insert(general.Id);
    }
    // The list is given a value from the start, so that push_back has a vector to work on and a
    // player with no free general gets an empty list rather than none.
    push::皇城争夺战_可用武将列表 push{.Generals = std::vector<KingBattleAnimalContract>{}};
    for (const OwnedGeneral& general : RosterOf(player).generals) {
        if (busy.contains(general.id)) continue;
        push.Generals->push_back({.Id = general.id,
                                  .AnimalType = general.type,
                                  .Name = general.Name(),
                                  .Star = general.star,
                                  .Power = general.Power(),
                                  .Quality = static_cast<uint8_t>(general.quality),
                                  .Status = KingBattleStatus::空闲中});
    }
    player.Push(push);
}

void Attack(Player& player, const request::皇城争夺战_发起进攻& request) {
    Dispatch(player, Chosen(player, request.Generals), KingBattleStatus::行军途中, kMarchSeconds);
    Toast(player, "部队已出发，前往长安");
}

/// Ends the side's rally, and takes its troops off the field.
std::vector<Troop> EndRally(const std::string& side) {
    War& war = TheWar();
    war.rallies.erase(side);
    std::vector<Troop> gone;
    std::erase_if(war.troops, [&](const Troop& troop) {
        // Takes those still on the way as well as those who have arrived. The caller gets the
        // copies and passes them to Withdraw, which takes them off the screens.
        if (!troop.InRally() || troop.faction != side) return false;
        gone.push_back(troop);
        return true;
    });
    // Goes out when a rally is launched as well as when it is cancelled, since Launch ends it this
    // way too.
    ToSide(side, [](Player& member) { member.Push(push::皇城争夺战_帮派集结_取消集结{}); });
    return gone;
}

/// When its time is up, the rally's troops set out as one, under its leader; a rally that nobody joined disbands.
void Launch(const std::string& side) {
    const auto rally = TheWar().rallies.find(side);
    if (rally == TheWar().rallies.end()) return;
    // Copied because EndRally erases the rally that holds it.
    const Troop head = rally->second.head;
    const std::vector<Troop> joined = EndRally(side);
    Troop group{.owner = head.owner, .owner_name = head.owner_name, .faction = side, .group = true};
    for (const Troop& troop : joined) {
        Withdraw(troop, true);
        // The members' own troops end here and their generals go on in the group, which keeps them
        // busy until they fall or it is home.
        group.generals.insert(group.generals.end(), troop.generals.begin(), troop.generals.end());
    }
    // The head brings no generals, so a leader who did not join with a troop does not count as one
    // who did.
    if (group.generals.empty()) {
        ToSide(side, [](Player& member) { Toast(member, "集结时间已到，无人响应，集结解散"); });
        return;
    }
    Dispatch(std::move(group), kMarchSeconds);
    ToSide(side, [](Player& member) { Toast(member, "集结部队出发，前往长安"); });
}

void LaunchLater(const std::string& side) {
    const auto rally = TheWar().rallies.find(side);
    if (rally == TheWar().rallies.end()) return;
    After(std::chrono::seconds(rally->second.head.Seconds()) + 50ms, [side] {
        // A rally started after a cancelled one has its time still ahead, so the old timer leaves
        // it alone.
        const auto due = TheWar().rallies.find(side);
        // Hurried, another timer follows it; cancelled, nothing does.
        if (due != TheWar().rallies.end() && due->second.head.Seconds() == 0) Launch(side);
    });
}

void StartRally(Player& player) {
    const std::string side = SideOf(player);
    Require(!side.empty(), "加入帮派后才能发起集结");
    Require(!TheWar().rallies.contains(side), "帮派已经发起了集结");
    TheWar().rallies[side] = {.head = {.owner = player.Id(),
                                       .owner_name = player.name,
                                       .faction = side,
                                       .group = true,
                                       .status = KingBattleStatus::集结中,
                                       .arrives = DateTime::Now() + std::chrono::seconds(kRallySeconds)}};
    ToSide(side, SendRally);
    LaunchLater(side);
    Toast(player, "已发起集结，等待帮众加入");
}

void JoinRally(Player& player, const request::皇城争夺战_加入集结& request) {
    const std::string side = SideOf(player);
    Require(!side.empty() && TheWar().rallies.contains(side), "帮派还没有发起集结");
    Dispatch(player, Chosen(player, request.Generals), KingBattleStatus::集结途中, kJoinSeconds);
    Toast(player, "部队正赶往集结地");
}

Troop& RallyHead(Player& player) {
    War& war = TheWar();
    const std::string side = SideOf(player);
    const auto rally = side.empty() ? war.rallies.end() : war.rallies.find(side);
    Require(rally != war.rallies.end(), "帮派还没有发起集结");
    return rally->second.head;
}

void CancelRally(Player& player) {
    Require(RallyHead(player).owner == player.Id(), "只有发起人可以取消集结");
    for (const Troop& troop : EndRally(SideOf(player))) Withdraw(troop, true);
    Toast(player, "集结已取消");
}

/// Halves the time that is left, for the gold of the minutes that it saves, asked for first.
int64_t HurryPrice(const Troop& head) {
    // The seconds saved are rounded up to minutes, at least one. With 300 seconds left, 150 are
    // saved, (150 + 59) / 60 gives 3 minutes, and the price is 6; with 1 second left it is 2.
    return std::max<int64_t>((head.Seconds() - head.Seconds() / 2 + 59) / 60, 1) * kGoldPerMinute;
}

void HurryRally(Player& player) {
    // Any member of the side may hurry the rally; only cancelling is kept for the leader.
    const Troop& head = RallyHead(player);
    Require(head.Seconds() > 0, "集结马上就要出发");
    Confirm(player, "加速集结", Format("花费{0}元宝，让集结的剩余时间减半？", HurryPrice(head)), [&player] {
        // Time passes while the question is open, and the rally may have set out meanwhile, so it
        // is looked up, checked and priced again. The player pays for the time left now, not for
        // the time left when asked.
        Troop& now = RallyHead(player);
        Require(now.Seconds() > 0, "集结马上就要出发");
        PayIn(player, CurrencyTypeCode::元宝, HurryPrice(now));
        now.arrives = DateTime::Now() + std::chrono::seconds(now.Seconds() / 2);
        const std::string side = SideOf(player);
        ToSide(side, SendRally);
        LaunchLater(side);
        Toast(player, "集结已加速");
    });
}

void Hurry(Player& player, const request::皇城争夺战_加速军队& request) {
    Troop& troop = OwnTroop(player, request.MarchId);
    Require(troop.Seconds() > 0, "部队已经抵达");
    // The fraction is dropped: 15 seconds become 7, and 1 becomes 0, which means an arrival at
    // once.
    troop.arrives = DateTime::Now() + std::chrono::seconds(troop.Seconds() / 2);
    Announce(troop, false);
    ArriveLater(troop.id);
    Toast(player, "部队已加速");
}

void Recall(Player& player, const request::皇城争夺战_撤退& request) {
    Troop& troop = OwnTroop(player, request.MarchId);
    // Without this, each further recall would start the way home anew.
    Require(troop.status != KingBattleStatus::返回途中, "部队已经在返回途中");
    Withdraw(troop, false);
    troop.status = KingBattleStatus::返回途中;
    troop.arrives = DateTime::Now() + std::chrono::seconds(kReturnSeconds);
    // No public list shows troops on their way home, so with this status the update reaches only
    // the owner's own list.
    Announce(troop, false);
    ArriveLater(troop.id);
    Toast(player, "部队正在撤回");
}

void SendTroop(Player& player, const request::皇城争夺战_队伍详情& request) {
    const Troop& troop = Need(FindTroop(request.MarchId), "这支部队已经不在了");
    player.Push(push::皇城争夺战_队伍详情{.Generals = troop.generals});
}

void SendLogs(Player& player) {
    player.Push(push::皇城争夺战_战报列表{.Logs = TheWar().logs});
}

void ChallengePalace(Player& player, const request::发起皇宫挑战& request) {
    const Player& rival = Need(FindPlayer(request.PlayerId), "没有这个玩家");
    Require(rival.number != player.number, "不能挑战自己的皇宫");
    Toast(player, Format("已向{0}的皇宫发起挑战，押上{1}金币", rival.name, request.GoldAmount));
}

const Feature imperial_war([] {
    OnRequest<request::皇城争夺战_打开首页>(Open);
    OnRequest<request::皇城争夺战_关闭首页>([](Player& player) { TheWar().viewers.erase(player.number); });
    OnRequest<request::皇城争夺战_打开战报>(SendLogs);
    OnRequest<request::皇城争夺战_打开我的武将>(SendMine);
    OnRequest<request::皇城争夺战_获取可用武将>(SendFreeGenerals);
    OnRequest(Attack);
    OnRequest<request::皇城争夺战_发起集结>(StartRally);
    OnRequest(JoinRally);
    OnRequest<request::皇城争夺战_取消集结>(CancelRally);
    OnRequest<request::皇城争夺战_加速集结>(HurryRally);
    OnRequest(Hurry);
    OnRequest(Recall);
    OnRequest(SendTroop);
    OnRequest(ChallengePalace);
    // Covers players who leave without closing the war screen first.
    OnLeave([](Player& player) { TheWar().viewers.erase(player.number); });

    // A new battle at the walls, reported to everyone who watches.
    OnCommand("imperial-battle", [](Command&) {
        // Seeding comes first because it assigns the whole list of reports and would drop one
        // added before it.
        Seed(TheWar());
        const KingBattleLogContract log = FoughtLog(kAttacker, kHolder, true, DateTime::Now());
        // Put at the front, since the seeded list has its newest report first as well.
        TheWar().logs.insert(TheWar().logs.begin(), log);
        ToViewers([&](Player& player) { player.Push(push::皇城争夺战_添加战报{log}); });
    });
    // The server alone opens the palace challenge.
    OnCommand("palace-challenge", [](Player& player) { OpenView(player, "用户界面", "皇宫挑战输入框"); });
});

}  // namespace
}  // namespace vesk::sandbox
