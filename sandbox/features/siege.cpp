// The siege war on the battle server: the cities of the static table, held by residents or by players, the generals
// that players send against them, their battles and battle logs, and the alert of an attack. Nothing is random:
// a march takes a fixed time, a recall half of it, and a speed-up ends the way in three seconds. A general must be
// as strong as the city asks and costs the city's grain to send; a speed-up costs gold, asked for first. A city's
// battle is fought out whenever a general reaches its walls: all the generals there against its holder's first
// three, or a garrison; it is watched while they stand there, and its log keeps it.

#include "shared/protocol/messages/siege.h"

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/text/format.h"
#include "foundation/text/rich_text.h"
#include "sandbox/feature.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/recordings.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/land.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/hud.h"
#include "shared/protocol/messages/land.h"

namespace vesk::sandbox {
namespace {

constexpr int32_t kMarchSeconds = 300, kSpedUpSeconds = 3;
/// What a speed-up costs, for each minute of the way that it saves.
constexpr int64_t kGoldPerMinute = 2;
/// The generals that a player can send.
constexpr size_t kSiegeGenerals = 3;
/// The garrison of a city whose holder has no generals to send to its walls.
constexpr auto kDefenders = "黄巾大营";
/// The most generals on a side of a city's battle, and the battles that its log keeps.
constexpr size_t kMostAttackers = 10, kKeptLogs = 10;

struct CityLog {
    ObjectId battle;
    std::string content;
};

/// A city's state, shared by all players.
struct SiegeCity {
    int32_t holder = 0;
    std::string holder_name, server_name;
    FactionNationType nation{};
    CityStatus status = CityStatus::空闲中;
    /// When its next fight begins, while idle.
    DateTime fight_at;
    /// Newest first.
    std::vector<CityLog> logs;
    /// The generals of every player that stand at its walls, with their owners' numbers: while there are any, it is
    /// fought over.
    std::map<ObjectId, int32_t> attackers;
    /// The battle fought when the last of them arrived, to be watched while they stand there.
    std::optional<Recording> fight;
    /// Since when its holder's reward has been made: one of its goods each period, up to the city's stock.
    DateTime producing_since;

    /// As every screen tells of it.
    CityStatus Status() const { return attackers.empty() ? status : CityStatus::战斗中; }
};

/// One of a player's generals in the siege.
struct SiegeGeneral {
    CityAnimalStatus status = CityAnimalStatus::空闲中;
    int16_t city = 0;
    DateTime ends;
    /// Each order makes the timers of the orders before it idle.
    int order = 0;
};

struct SiegeGenerals {
    std::map<ObjectId, SiegeGeneral> generals;
    /// The city whose detail the player asked for last: its head counts follow the player's generals there.
    int16_t viewed = 0;
};

std::map<int16_t, SiegeCity>& Cities() {
    static std::map<int16_t, SiegeCity> cities = [] {
        std::map<int16_t, SiegeCity> made;
        const std::vector<Player*> residents = Residents();
        const DateTime now = DateTime::Now();
        for (const auto& meta : MetaTable<CityObject>::ItemList()) {
            SiegeCity& city = made[meta->Id];
            city.nation = meta->FactionNation;
            city.fight_at = now + std::chrono::seconds(600 + meta->Id * 60);
            // Every other city is held by a resident; the first county of each province waits for a holder.
            if (meta->Id % 2 == 1 && !residents.empty()) {
                const Player& holder = *residents[static_cast<size_t>(meta->Id) % residents.size()];
                city.holder = holder.number;
                city.holder_name = holder.name;
                city.server_name = "洛阳一区";
            }
        }
        return made;
    }();
    return cities;
}

SiegeCity& CityOf(int16_t id) {
    return Need(Cities().contains(id) ? &Cities()[id] : nullptr, "没有这座城池");
}

int16_t SecondsUntil(DateTime then) {
    const auto left = std::chrono::ceil<std::chrono::seconds>(then - DateTime::Now()).count();
    return static_cast<int16_t>(std::clamp<int64_t>(left, 0, INT16_MAX));
}

SiegeCityRecord RecordOf(int16_t id, const SiegeCity& city) {
    return {.CityId = id,
            .Status = city.Status(),
            .Second = SecondsUntil(city.fight_at),
            .CityAward = city.holder ? city.holder_name + "守城中，每小时产出一份奖励" : "",
            .ServerName = city.server_name,
            .MasterNumber = city.holder,
            .MasterName = city.holder_name,
            .DynamicScore = city.holder ? 120 : 0,
            .ExtScore = city.holder ? 30 : 0,
            .FactionNationType = city.nation};
}

SiegeGenerals& GeneralsIn(Player& player) {
    SiegeGenerals& mine = player.State<SiegeGenerals>();
    if (mine.generals.empty()) {
        for (const OwnedGeneral& general : RosterOf(player).generals) {
            if (mine.generals.size() == kSiegeGenerals) break;
            if (general.Model()) mine.generals[general.id] = {};
        }
    }
    return mine;
}

const OwnedGeneral& OwnedOf(Player& player, const ObjectId& id) {
    return Need(FindGeneral(player, id), "没有这位武将");
}

SiegeGeneral& SiegeGeneralOf(Player& player, const ObjectId& id) {
    auto& generals = GeneralsIn(player).generals;
    return Need(generals.contains(id) ? &generals[id] : nullptr, "这位武将不能出征");
}

void SendCities(Player& player, CityGroupTypeCode province) {
    push::攻城战_城池列表 push;
    for (const auto& [id, city] : Cities()) {
        const auto meta = MetaTable<CityObject>::ById(id);
        if (meta && meta->Group == province) push.Cities.push_back(RecordOf(id, city));
    }
    player.PushSiege(push);
}

void SendMyCities(Player& player) {
    push::攻城战_城池列表 push;
    for (const auto& [id, city] : Cities()) {
        if (city.holder == player.number) push.Cities.push_back(RecordOf(id, city));
    }
    player.PushSiege(push);
}

/// The side that the player fights on: the faction, or the player alone.
std::string SideOf(Player& player) {
    const std::string faction = FactionNameOf(player);
    return faction.empty() ? player.name : faction;
}

/// Who holds a city's walls: its holder's first three generals, or else the garrison.
struct Garrison {
    std::string name;
    std::vector<Fighter> fighters;
    /// Of the holder's generals.
    int64_t power = 0;
};

Garrison GarrisonOf(const SiegeCity& city) {
    Garrison garrison{.name = city.holder ? city.holder_name : std::string("守军")};
    if (Player* holder = city.holder ? FindPlayer(city.holder) : nullptr) {
        std::vector<General> generals = GeneralsOf(*holder);
        generals.resize(std::min(generals.size(), kSiegeGenerals));
        for (const General& general : generals) {
            const BattleUnitOrder order{static_cast<uint8_t>(garrison.fighters.size() + 1)};
            garrison.fighters.push_back(GeneralFighter(general, {BattleCamp::蓝方, BattleRow::前排, order}));
            if (const OwnedGeneral* owned = FindGeneral(*holder, general.id)) garrison.power += owned->Power();
        }
    }
    if (garrison.fighters.empty()) garrison.fighters = LineUpFighters(LineUpNamed(kDefenders), BattleCamp::蓝方);
    return garrison;
}

/// The generals at a city's walls, as they fight, and the sides that they fight for.
struct Assault {
    std::vector<Fighter> fighters;
    std::vector<std::string> sides;
};

Assault AssaultOn(const SiegeCity& city) {
    Assault assault;
    for (const auto& [id, number] : city.attackers) {
        Player* owner = FindPlayer(number);
        if (!owner || assault.fighters.size() == kMostAttackers) continue;
        for (const General& general : GeneralsOf(*owner)) {
            if (general.id != id) continue;
            const size_t index = assault.fighters.size();
            const BattleRow row = index < 5 ? BattleRow::前排 : BattleRow::后排;
            const BattleUnitOrder order{static_cast<uint8_t>(index % 5 + 1)};
            assault.fighters.push_back(GeneralFighter(general, {BattleCamp::红方, row, order}));
            const std::string side = SideOf(*owner);
            if (std::ranges::find(assault.sides, side) == assault.sides.end()) assault.sides.push_back(side);
        }
    }
    return assault;
}

std::string CityName(int16_t id) {
    const auto meta = MetaTable<CityObject>::ById(id);
    return meta ? meta->Name : "";
}

/// Fights out the battle at the city's walls as they stand now, and keeps it to be watched and in the log, which
/// tells its outcome.
void FightAt(int16_t id) {
    SiegeCity& city = CityOf(id);
    Assault assault = AssaultOn(city);
    if (assault.fighters.empty()) return;
    Garrison garrison = GarrisonOf(city);
    Field field{std::move(assault.fighters)};
    for (Fighter& fighter : garrison.fighters) field.fighters.push_back(std::move(fighter));
    Recording recording{Format("攻城战 · {0}", CityName(id))};
    while (!field.Winner()) recording.PlayRound(field);
    const std::string attackers = Literal(Join(assault.sides, "、")), defender = Literal(garrison.name);
    const std::optional<BattleCamp> winner = field.Winner();
    const std::string content =
        winner == BattleCamp::红方   ? Format("{0}进攻{1}，击败了{2}", attackers, CityName(id), defender)
        : winner == BattleCamp::蓝方 ? Format("{0}进攻{1}，{2}守住了城池", attackers, CityName(id), defender)
                                     : Format("{0}进攻{1}，与{2}不分胜负", attackers, CityName(id), defender);
    city.fight = recording;
    city.logs.insert(city.logs.begin(), {KeepReplay(std::move(recording)), content});
    if (city.logs.size() > kKeptLogs) city.logs.resize(kKeptLogs);
}

void SendGrain(Player& player) {
    player.PushSiege(push::货币_更新粮食{.Grain = CastleOf(player).grain});
}

void SendDetail(Player& player, int16_t id) {
    const SiegeCity& city = CityOf(id);
    GeneralsIn(player).viewed = id;
    player.PushSiege(push::攻城战_城池详情{
        .CityId = id,
        .Status = city.Status(),
        .Second = SecondsUntil(city.fight_at),
        .CityAward = RecordOf(id, city).CityAward,
        .BlueFactionName = city.holder ? city.holder_name : "守军",
        .BlueFactionCount = static_cast<int16_t>(GarrisonOf(city).fighters.size()),
        .RedFactionName = SideOf(player),
        .RedFactionCount = static_cast<int16_t>(std::min<size_t>(city.attackers.size(), INT16_MAX))});
    SendGrain(player);
}

/// Every player on the battle server sees a city's row change; a list that doesn't show it ignores it.
void TellCity(int16_t id) {
    const push::攻城战_城池列表_更新 update{RecordOf(id, CityOf(id))};
    for (Player* player : OnlinePlayers()) player->PushSiege(update);
}

/// A general comes to the walls of a city, whose battle is fought again, or leaves them; the city's row follows
/// when that starts or ends its fight.
void StandAt(int16_t id, const Player& owner, const ObjectId& general, bool standing) {
    SiegeCity& city = CityOf(id);
    const CityStatus before = city.Status();
    if (standing) {
        city.attackers[general] = owner.number;
        FightAt(id);
    } else {
        city.attackers.erase(general);
        if (city.attackers.empty()) city.fight.reset();
    }
    if (city.Status() != before) TellCity(id);
}

SiegeAttackerRecord AttackerOf(Player& player, const ObjectId& id, const SiegeGeneral& general) {
    const OwnedGeneral& owned = OwnedOf(player, id);
    return {.Id = id,
            .ModelId = static_cast<int16_t>(owned.Model()->Id),
            .Status = general.status,
            .RemainSecond = SecondsUntil(general.ends),
            .AnimalName = owned.Name(),
            .FactionName = SideOf(player),
            .OwnerName = player.name,
            .Star = owned.star,
            .Power = owned.Power()};
}

void SendAttackers(Player& player, int16_t city_id) {
    CityOf(city_id);
    push::攻城战_进攻列表 push;
    for (const auto& [id, general] : GeneralsIn(player).generals) {
        if (general.city == city_id && general.status != CityAnimalStatus::空闲中) {
            push.Attackers.push_back(AttackerOf(player, id, general));
        }
    }
    player.PushSiege(push);
}

void SendMine(Player& player) {
    push::攻城战_我的武将 push;
    for (const auto& [id, general] : GeneralsIn(player).generals) {
        const OwnedGeneral& owned = OwnedOf(player, id);
        push.Animals.push_back({.Id = id,
                                .ModelId = static_cast<int16_t>(owned.Model()->Id),
                                .AnimalName = owned.Name(),
                                .Status = general.status,
                                .CityId = general.city,
                                .RemainSecond = SecondsUntil(general.ends),
                                .Star = owned.star,
                                .Power = owned.Power()});
    }
    player.PushSiege(push);
}

/// What a general's change does to the screens: its own row, and its place in the attack on its city.
void Tell(Player& player, const ObjectId& id, const SiegeGeneral& general, bool added = false) {
    push::攻城战_我的武将_更新 update{.Id = id, .Status = general.status};
    if (general.status != CityAnimalStatus::空闲中) {
        update.CityId = general.city;
        update.RemainSecond = SecondsUntil(general.ends);
    }
    player.PushSiege(update);
    if (general.status == CityAnimalStatus::空闲中) return player.PushSiege(push::攻城战_进攻列表_删除{.Id = id});
    const SiegeAttackerRecord attacker = AttackerOf(player, id, general);
    if (added) {
        player.PushSiege(push::攻城战_进攻列表_添加{.Id = id,
                                                    .CityId = general.city,
                                                    .ModelId = attacker.ModelId,
                                                    .Status = attacker.Status,
                                                    .RemainSecond = attacker.RemainSecond,
                                                    .AnimalName = attacker.AnimalName,
                                                    .FactionName = attacker.FactionName,
                                                    .OwnerName = attacker.OwnerName,
                                                    .Star = attacker.Star,
                                                    .Power = attacker.Power});
        return;
    }
    player.PushSiege(push::攻城战_进攻列表_更新{.Id = id,
                                                .Index = 0,
                                                .ModelId = attacker.ModelId,
                                                .Status = attacker.Status,
                                                .RemainSecond = attacker.RemainSecond,
                                                .Star = attacker.Star,
                                                .Power = attacker.Power});
}

/// The general's way ends after `seconds`: at the city, or back home.
void Travel(Player& player, const ObjectId& id, CityAnimalStatus status, int32_t seconds, bool added = false) {
    SiegeGeneral& general = SiegeGeneralOf(player, id);
    if (general.status == CityAnimalStatus::已抵达) StandAt(general.city, player, id, false);
    general.status = status;
    general.ends = DateTime::Now() + std::chrono::seconds(seconds);
    const int order = ++general.order;
    Tell(player, id, general, added);
    player.After(std::chrono::seconds(seconds), [&player, id, order] {
        SiegeGeneral& arriving = SiegeGeneralOf(player, id);
        if (arriving.order != order) return;
        arriving.status =
            arriving.status == CityAnimalStatus::进攻中 ? CityAnimalStatus::已抵达 : CityAnimalStatus::空闲中;
        const int16_t city = arriving.city;
        if (arriving.status == CityAnimalStatus::空闲中) arriving.city = 0;
        if (arriving.status == CityAnimalStatus::已抵达) StandAt(city, player, id, true);
        Tell(player, id, arriving);
        if (arriving.status == CityAnimalStatus::已抵达) player.Push(push::红点_攻城按钮{});  // its attack waits
        if (city != 0 && city == GeneralsIn(player).viewed) SendDetail(player, city);
    });
}

void Attack(Player& player, const request::攻城战_进攻& request) {
    CityOf(request.CityId);
    const CityObject& meta = Need(MetaTable<CityObject>::ById(request.CityId), "没有这座城池");
    SiegeGeneral& general = SiegeGeneralOf(player, request.AnimalId);
    Require(general.status == CityAnimalStatus::空闲中, "这位武将已经出征");
    const int32_t power = OwnedOf(player, request.AnimalId).Power();
    Require(power >= meta.武将最低战力, Format("武将战力不足{0}，不能进攻{1}", meta.武将最低战力, meta.Name));
    Require(meta.武将最高战力 <= 0 || power <= meta.武将最高战力,
            Format("武将战力高于{0}，不能进攻{1}", meta.武将最高战力, meta.Name));
    LandCastle& castle = CastleOf(player);
    Require(castle.grain >= meta.进攻消耗粮食, Format("粮食不足{0}，不能出征", meta.进攻消耗粮食));
    castle.grain -= meta.进攻消耗粮食;
    SendGrain(player);
    SendStock(player);
    general.city = request.CityId;
    Travel(player, request.AnimalId, CityAnimalStatus::进攻中, kMarchSeconds, /*added=*/true);
}

void Recall(Player& player, const request::攻城战_撤退& request) {
    const SiegeGeneral& general = SiegeGeneralOf(player, request.AnimalId);
    Require(general.status == CityAnimalStatus::进攻中 || general.status == CityAnimalStatus::已抵达,
            "这位武将没有出征");
    const int32_t gone =
        general.status == CityAnimalStatus::已抵达 ? kMarchSeconds : kMarchSeconds - SecondsUntil(general.ends);
    Travel(player, request.AnimalId, CityAnimalStatus::返回中, std::max(gone / 2, 1));
}

bool OnTheWay(const SiegeGeneral& general) {
    return general.status == CityAnimalStatus::进攻中 || general.status == CityAnimalStatus::返回中;
}

/// The price of the minutes that a speed-up saves.
int64_t SpeedUpPrice(const SiegeGeneral& general) {
    const int32_t saved = std::max(SecondsUntil(general.ends) - kSpedUpSeconds, 0);
    return std::max<int64_t>((saved + 59) / 60, 1) * kGoldPerMinute;
}

/// Asks first, naming the price; charges the price of the moment that the player agrees.
void SpeedUp(Player& player, const request::攻城战_加速& request) {
    const ObjectId id = request.AnimalId;
    const SiegeGeneral& general = SiegeGeneralOf(player, id);
    Require(OnTheWay(general), "这位武将不在路上");
    Confirm(
        player, "加速行军",
        Format("花费{0}元宝，让{1}{2}秒后到达？", SpeedUpPrice(general), OwnedOf(player, id).Name(), kSpedUpSeconds),
        [&player, id] {
            const SiegeGeneral& now = SiegeGeneralOf(player, id);
            Require(OnTheWay(now), "这位武将不在路上");
            PayIn(player, CurrencyTypeCode::元宝, SpeedUpPrice(now));
            Travel(player, id, now.status, kSpedUpSeconds);
        });
}

void SendLog(Player& player, int16_t id) {
    const SiegeCity& city = CityOf(id);
    push::攻城战_城池战报 push;
    for (const CityLog& log : city.logs) push.Logs.push_back({.BattleId = log.battle, .Content = log.content});
    player.PushSiege(push);
}

void Watch(Player& player, const request::攻城战_观战& request) {
    const SiegeCity& city = CityOf(request.CityId);
    Require(city.fight.has_value(), CityName(request.CityId) + "现在没有战斗");
    Watch(player, *city.fight, /*over_siege=*/true);
}

void SendRanks(Player& player, const request::攻城战_获取战力排名& request) {
    const SiegeCity& city = CityOf(request.CityId);
    push::攻城战_占城武将战力排名 push;
    // The holder's generals hold all of its walls; a garrison is nobody's.
    const Garrison garrison = GarrisonOf(city);
    if (city.holder && garrison.power > 0) {
        push.Ranks.push_back({.PlayerName = city.holder_name,
                              .AnimalAmount = static_cast<uint8_t>(garrison.fighters.size()),
                              .TotalPower = static_cast<int32_t>(std::min<int64_t>(garrison.power, INT32_MAX)),
                              .Percent = 100,
                              .Score = RecordOf(request.CityId, city).DynamicScore});
    }
    player.PushSiege(push);
}

/// The holder takes what the city has made since the last time, and the time of what is not yet whole stays counted.
void CollectAward(Player& player, const request::攻城战_领取奖励& request) {
    SiegeCity& city = CityOf(request.CityId);
    Require(city.holder == player.number, "只有城主才能领取奖励");
    const CityObject& meta = Need(MetaTable<CityObject>::ById(request.CityId), "没有这座城池");
    Require(meta.KeyProp && meta.PropMakeSecond > 0, "这座城池没有产出");
    const int64_t period = meta.PropMakeSecond;
    const int64_t made =
        std::chrono::duration_cast<std::chrono::seconds>(DateTime::Now() - city.producing_since).count() / period;
    Require(made > 0, "奖励还在产出中");
    const int32_t taken = static_cast<int32_t>(std::min<int64_t>(made, std::max(meta.MaxPropAmount, 1)));
    // A full stock makes no more, so what piled up beyond it is gone.
    city.producing_since = taken < made ? DateTime::Now() : city.producing_since + std::chrono::seconds(made * period);
    GiveItem(player, meta.KeyProp->Id, taken);
    Toast(player, Format("领取了城池奖励：{0}×{1}", meta.KeyProp->Name, taken));
    player.PushSiege(push::攻城战_领取奖励{});
}

const Feature siege([] {
    // The siege is fed from the castle's grain, which the battle server tells of as it lets the player in.
    OnSiegeReady([](Player& player) { player.PushSiege(push::货币_更新粮食{.Grain = CastleOf(player).grain}); });
    OnSiegeRequest([](Player& player, const request::攻城战_城池列表& request) {
        const auto province = static_cast<CityGroupTypeCode>(request.Kind);
        SendCities(player, province);
    });
    OnSiegeRequest<request::攻城战_城池列表_我的地盘>(SendMyCities);
    OnSiegeRequest(CollectAward);
    OnSiegeRequest(SendRanks);
    OnSiegeRequest(
        [](Player& player, const request::攻城战_进攻列表& request) { SendAttackers(player, request.CityId); });
    OnSiegeRequest([](Player& player, const request::攻城战_城池详情& request) { SendDetail(player, request.CityId); });
    OnSiegeRequest<request::攻城战_我的武将>(SendMine);
    OnSiegeRequest([](Player& player, const request::攻城战_城池战报& request) { SendLog(player, request.CityId); });
    OnSiegeRequest(Watch);
    OnSiegeRequest(Attack);
    OnSiegeRequest(Recall);
    OnSiegeRequest(SpeedUp);
    // Tells the named character, on the game's connection, that a city is under attack.
    OnCommand("siege-alert", [](Player& player, int16_t city) {
        player.Push(push::攻城战_被攻击提醒{.CityId = city});
        player.Push(push::红点_攻城按钮{});
    });
    // Sets the named character's grain, which a siege costs.
    OnCommand("siege-grain", [](Player& player, int32_t grain) { CastleOf(player).grain = grain; });
    // Hands a city to the named character.
    OnCommand("siege-hold", [](Player& player, int16_t id) {
        SiegeCity& city = CityOf(id);
        city.holder = player.number;
        city.holder_name = player.name;
        city.server_name = "洛阳一区";
        city.producing_since = DateTime::Now();
        TellCity(id);
    });
});

}  // namespace
}  // namespace vesk::sandbox
