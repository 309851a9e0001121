// Battles on the land, and who hears of them: the fight where an attack arrives, the reports of both sides, the
// attacked queues of the one whose land is marched on and of that one's faction, and the robots that a game master
// sends. A report keeps its battle's recording, so that its replay is the battle that was fought, also after a
// restart.

#include <algorithm>
#include <map>

#include "foundation/text/format.h"
#include "sandbox/features/admin.h"
#include "sandbox/features/battle/fighters.h"
#include "sandbox/features/battle/recordings.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/factions.h"
#include "sandbox/features/land.h"
#include "shared/protocol/messages/land.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk::sandbox {
namespace {

// Turns a march or a raid into two armies, the armies into seated fighters, and the finished field
// into losses, loot, land and reports. FightAttack and FightRaid drive that path through Fight,
// SideOf and ReportBattle, and both count the defending soldiers before they subtract any losses.
// Marches are stored with their sender but raids with their target, so the queue functions walk
// through the players to find who is under attack. Reports are kept in the castle, while the map
// from report to replay lives in memory and is refilled by ReplayOf on demand.
constexpr size_t kKeptReports = 30;
constexpr int16_t kMostRounds = 30;
/// The soldiers that a line-up brings for each of its fighters, and the most that a castle sends to its walls.
constexpr int32_t kSoldiersPerFighter = 100, kMostDefenders = 1000;
/// What a won attack on a castle carries off: a tenth of its grain and wood, up to this much of each.
constexpr int32_t kMostLoot = 2000;
/// How long the robots are on their way to a castle.
constexpr int32_t kRaidSeconds = 120;
// A raid stores this name as its line-up, and it is looked up again when the battle is fought, so
// it has to stay a name that LineUpNamed knows.
constexpr auto kRaiders = "黄巾哨卡";
/// Those who hold land that nobody of ours holds.
constexpr auto kGarrison = "拦路山贼";

// A target_holder of 0 means that nobody holds the land. A holder whose account_id is 0 counts as
// nobody too, so marches on such land show up in no attacked queue.
Player* TargetOf(const LandMarch& march) {
    Player* holder = march.target_holder ? FindPlayer(march.target_holder) : nullptr;
    return holder && holder->account_id != 0 ? holder : nullptr;
}

// A march that is on its way back no longer threatens anyone. Callers rely on true also meaning
// that TargetOf is not null, and dereference it without a check of their own.
bool Attacks(const LandMarch& march) {
    return (march.action == FormationAction::攻击 || march.action == FormationAction::侦查) &&
           march.status != FormationStatus::返回 && TargetOf(march) != nullptr;
}

/// Those who see a march on `holder`'s land in their faction's queue: its faction's members who are online.
std::vector<Player*> Comrades(Player& holder) {
    std::vector<Player*> comrades;
    const std::string faction = FactionNameOf(holder);
    // Without this return, a holder without a faction would match every other online player
    // without one.
    if (faction.empty()) return comrades;
    for (Player* player : OnlinePlayers()) {
        // The holder is not left out, so a holder who is online gets both the personal and the
        // faction message.
        if (FactionNameOf(*player) == faction) comrades.push_back(player);
    }
    return comrades;
}

/// Every march that goes for a player's land: the players' own, and the robots' raids.
void ForEachAttack(const std::function<void(const LandMarch&)>& visit) {
    // The visitor gets references into the castles' own lists, so it must not add or remove
    // marches or raids while the walk is running.
    for (Player& player : Players()) {
        const LandCastle& castle = player.State<LandCastle>();
        for (const LandMarch& march : castle.marches) {
            if (Attacks(march)) visit(march);
        }
        for (const LandMarch& raid : castle.raids) {
            if (Attacks(raid)) visit(raid);
        }
    }
}

// A named line-up wins over a player, and an unknown player yields no fighters. Otherwise the
// player's generals are read as they are at this moment, so the same army can give other fighters
// later.
std::vector<Fighter> FightersOf(const LandArmy& army, BattleCamp camp) {
    if (!army.line_up.empty()) return LineUpFighters(LineUpNamed(army.line_up), camp);
    std::vector<Fighter> fighters;
    Player* player = FindPlayer(army.player);
    if (!player) return fighters;
    std::vector<General> generals = GeneralsOf(*player);
    if (!army.generals.empty()) {
        // Generals that the army names but the player no longer has simply drop out. Those left
        // keep the order of GeneralsOf, not the order in which the army names them.
        std::erase_if(generals, [&](const General& general) {
            return std::ranges::find(army.generals, general.id.ToString()) == army.generals.end();
        });
    }
    // A castle's walls are held by its first three generals.
    generals.resize(std::min<size_t>(generals.size(), army.generals.empty() ? 3 : 5));
    // Seats count from 1 while the index counts from 0: three generals take orders 1, 2 and 3 of
    // the front row.
    for (size_t i = 0; i < generals.size(); ++i) {
        const BattleUnitId seat(camp, BattleRow::前排, BattleUnitOrder{static_cast<uint8_t>(i + 1)});
        fighters.push_back(GeneralFighter(generals[i], seat));
    }
    // Reached when the player has no generals, or when none of the named ones is left: the hero
    // then fights alone from the back row.
    if (fighters.empty())
        fighters.push_back(HeroFighter(*player, BattleUnitId(camp, BattleRow::后排, BattleUnitOrder::Order3)));
    return fighters;
}

// ReportBattle moves the recording out of this, while the result and the counts stay readable
// afterwards.
struct Fought {
    Recording recording;
    bool won = false;
    /// Of each side: how many fought, and how many fell.
    int32_t attackers = 0, attackers_down = 0, defenders = 0, defenders_down = 0;
};

// Seats the attackers in the red camp and the defenders in the blue one, then plays rounds into
// the recording until a camp wins or kMostRounds is reached. The later counts go by the camp in
// each seat, so the order of the fighters in the field does not matter for them.
Fought Fight(const LandFight& fight, const std::string& description) {
    Field field;
    field.fighters = FightersOf(fight.attacker, BattleCamp::红方);
    for (Fighter& fighter : FightersOf(fight.defender, BattleCamp::蓝方)) field.fighters.push_back(std::move(fighter));
    Fought fought{.recording = {description}};
    while (!field.Winner() && field.rounds < kMostRounds) fought.recording.PlayRound(field);
    // A battle that nobody wins is the defenders'.
    fought.won = field.Winner() == BattleCamp::红方;
    for (const Fighter& fighter : field.fighters) {
        const bool attacker = fighter.seat.Camp == BattleCamp::红方;
        ++(attacker ? fought.attackers : fought.defenders);
        if (!fighter.Stands()) ++(attacker ? fought.attackers_down : fought.defenders_down);
    }
    return fought;
}

// Maps a report's id to the id of its replay. It starts empty with each run of the program, so a
// missing entry does not mean that the report has no replay; ReplayOf fills it in again.
std::map<std::string, ObjectId>& Replays() {
    static std::map<std::string, ObjectId> replays;
    return replays;
}

// Gives part/whole of an amount, rounded down: 500 soldiers with 2 of 5 fighters down give 200. An
// empty side gives 0 rather than a division by zero, and the product is taken in 64 bits so that
// large amounts do not overflow.
int32_t Share(int32_t amount, int32_t part, int32_t whole) {
    return whole <= 0 ? 0 : static_cast<int32_t>(int64_t{amount} * std::clamp(part, 0, whole) / whole);
}

/// A side as the battle left it: its soldiers fell as its fighters did, and a twelfth of the rest are wounded.
LandSide SideOf(std::string name, std::string faction, LandVector cell, int32_t players, int32_t soldiers,
                int32_t fighters, int32_t down) {
    // With 500 soldiers and 2 of 5 fighters down, 200 are lost, 300 are alive, and 300 / 12 = 25
    // of those are hurt. The hurt are part of the living, so the two must not be added up.
    const int32_t lost = Share(soldiers, down, fighters);
    return {.name = std::move(name),
            .faction = std::move(faction),
            .x = cell.X,
            .y = cell.Y,
            .players = players,
            .generals = fighters,
            .soldiers = soldiers,
            .lost = lost,
            .hurt = (soldiers - lost) / 12,
            .alive = soldiers - lost};
}

// Takes a tenth of the stock, at most the given limit, and lowers the stock itself: 15000 yields
// 1500, 50000 yields 2000 under a limit of 2000, and a stock below 10 yields nothing.
int32_t Take(int32_t& stock, int32_t most) {
    const int32_t taken = std::clamp(stock / 10, 0, most);
    stock -= taken;
    return taken;
}

void Lose(Player& player, int32_t soldiers) {
    LandCastle& castle = CastleOf(player);
    castle.soldiers = std::max(0, castle.soldiers - soldiers);
}

/// The reports of a fought battle: the attacker's (when a player) and the defender's (when a player).
void ReportBattle(Player* attacker, Player* defender, const LandMarch& march, const LandFight& fight, Fought& fought,
                  const LandSide& attacking, const LandSide& defending) {
    const std::string where = LandVector::GetLvName(march.target_x, march.target_y);
    // Has to come before the next line, which moves the recording away and would leave nothing to
    // save.
    const std::string recording = SavedRecording(fought.recording);
    const ObjectId replay = KeepReplay(std::move(fought.recording));
    // Each call makes a report with an id of its own, but both sides' reports share one replay and
    // one saved recording. Loot and losses are copied from the sides here, so callers must have
    // filled them in before.
    const auto report = [&](bool win, std::string title, std::string content) {
        LandReport made{.id = NewId().ToString(),
                        .action = FormationAction::攻击,
                        .win = win,
                        .title = std::move(title),
                        .content = std::move(content),
                        .x = march.target_x,
                        .y = march.target_y,
                        .created = DateTime::Now().ToIso8601(),
                        .battle = replay.ToString(),
                        .grain = attacking.grain,
                        .wood = attacking.wood,
                        .soldiers = attacking.soldiers,
                        .generals = attacking.generals,
                        .defender = defending.name,
                        .attacker = attacking,
                        .defending = defending,
                        .fight = fight,
                        .recording = recording};
        Replays()[made.id] = replay;
        return made;
    };
    if (attacker) {
        AddReport(*attacker, fought.won ? report(true, "进攻胜利", Format("攻下了{0}", where))
                                        : report(false, "进攻失败", Format("没能攻下{0}", where)));
    }
    // Keeps a player from getting two reports of one battle.
    if (defender && defender != attacker) {
        AddReport(*defender, fought.won ? report(false, "防守失败", Format("{0}攻下了{1}", attacking.name, where))
                                        : report(true, "防守胜利", Format("击退了{0}的进攻", attacking.name)));
    }
}

/// The defenders of a tile: its holder's generals and soldiers at home, or else a garrison.
LandArmy DefendersOf(Player* holder) {
    // Naming no generals is what makes FightersOf take the holder's first three. An unheld tile,
    // or a holder with account_id 0, gets the garrison's line-up instead.
    return holder && holder->account_id != 0 ? LandArmy{.player = holder->number} : LandArmy{.line_up = kGarrison};
}

void Raid(Player& target) {
    Require(target.account_id != 0, "只能攻打玩家的城堡");
    LandCastle& castle = CastleOf(target);
    const DateTime now = DateTime::Now();
    // The raid is stored in the target's castle, as it has no player who sent it. Its soldiers
    // follow from the line-up: six fighters would make 600.
    LandMarch& raid = castle.raids.emplace_back(LandMarch{
        .id = NewId().ToString(),
        .action = FormationAction::攻击,
        .target_x = castle.x,
        .target_y = castle.y,
        .target_kind = SLGResourceType::城堡,
        .started = now.ToIso8601(),
        .ends = (now + std::chrono::seconds(kRaidSeconds)).ToIso8601(),
        .soldiers =
            static_cast<int32_t>(LineUpFighters(LineUpNamed(kRaiders), BattleCamp::红方).size()) * kSoldiersPerFighter,
        .target_holder = target.number,
        .line_up = kRaiders});
    TellAttacked(raid, QueueChange::Added);
}

/// The panel names the player by number; only a game master may send them.
void SendRaid(Player& player, const request::管理员_黄巾贼攻击& request) {
    RequireGameMaster(player);
    Player& target = Need(FindPlayer(request.PlayerId), "找不到这位玩家");
    Raid(target);
    Toast(player, Format("{0}正向{1}的城堡进发", kRaidersName, target.name));
}

const Feature land_battles([] {
    OnRequest(SendRaid);
    // For tests: robots march on the named character's castle.
    OnCommand("land-raid", Raid);
});

}  // namespace

// Unlike Attacks, this does not look at the march's status, so a removal is still told for a march
// that has already turned back.
void TellAttacked(const LandMarch& march, QueueChange change) {
    Player* holder = TargetOf(march);
    if (!holder || ((march.action != FormationAction::攻击 && march.action != FormationAction::侦查))) return;
    const FormationHeaderInfo header = HeaderOf(march);
    const std::vector<Player*> comrades = Comrades(*holder);
    switch (change) {
        case QueueChange::Added:
            holder->Push(push::SLG_个人受攻击队列_增加{header});
            for (Player* comrade : comrades) comrade->Push(push::SLG_帮派受攻击队列_增加{.Entry = header});
            break;
        case QueueChange::Updated:
            holder->Push(push::SLG_个人受攻击队列_更新{header});
            for (Player* comrade : comrades) comrade->Push(push::SLG_帮派受攻击队列_更新{.Entry = header});
            break;
        case QueueChange::Removed:
            // A removal carries just the formation's id, while the other two changes carry the
            // whole header.
            holder->Push(push::SLG_个人受攻击队列_删除{.FormationId = header.FormationId});
            for (Player* comrade : comrades) {
                comrade->Push(push::SLG_帮派受攻击队列_删除{.FormationId = header.FormationId});
            }
            break;
    }
}

std::vector<FormationHeaderInfo> AttacksOn(Player& player) {
    std::vector<FormationHeaderInfo> attacks;
    ForEachAttack([&](const LandMarch& march) {
        // Compares addresses, so it counts on FindPlayer giving the very object that the caller
        // holds.
        if (TargetOf(march) == &player) attacks.push_back(HeaderOf(march));
    });
    return attacks;
}

// Attacks on the player's own land are in this list too, since the player belongs to the same
// faction.
std::vector<FormationHeaderInfo> AttacksOnFactionOf(Player& player) {
    std::vector<FormationHeaderInfo> attacks;
    const std::string faction = FactionNameOf(player);
    if (faction.empty()) return attacks;
    ForEachAttack([&](const LandMarch& march) {
        if (FactionNameOf(*TargetOf(march)) == faction) attacks.push_back(HeaderOf(march));
    });
    return attacks;
}

// Finds an attack only if it is aimed at the player or at a member of the player's faction; other
// ids give an empty result. The pointers lead into the castle's lists and hold only until those
// lists change. A raid comes back without a sender.
SeenAttack FindAttack(Player& player, const ObjectId& id) {
    const std::string faction = FactionNameOf(player);
    const auto seen = [&](const LandMarch& march) {
        // Attacks is asked first, which guarantees that the holder below is not null.
        if (!Attacks(march) || ObjectId::Parse(march.id) != id) return false;
        Player* holder = TargetOf(march);
        return holder == &player || (!faction.empty() && FactionNameOf(*holder) == faction);
    };
    for (Player& sender : Players()) {
        const LandCastle& castle = sender.State<LandCastle>();
        for (const LandMarch& march : castle.marches) {
            if (seen(march)) return {&march, &sender};
        }
        for (const LandMarch& raid : castle.raids) {
            if (seen(raid)) return {&raid, nullptr};
        }
    }
    return {};
}

// Foretells the defence by the same rules that FightAttack uses, so the two have to be changed
// together. The figures are those of this moment and may differ when the march arrives.
LandDefence DefenceOf(const LandTile& tile, const Player& attacker) {
    Player* holder = tile.holder ? FindPlayer(tile.holder) : nullptr;
    // Land that the attacker already holds is treated as held by nobody, so a garrison defends it
    // and nobody fights himself.
    if (holder == &attacker) holder = nullptr;
    LandDefence defence;
    for (const Fighter& fighter : FightersOf(DefendersOf(holder), BattleCamp::蓝方))
        defence.fighters.push_back(fighter.name);
    const bool player_defends = holder && holder->account_id != 0;
    // A player with 1500 soldiers at home defends with 1000; a garrison of five fighters counts as
    // 500 soldiers.
    defence.soldiers = player_defends ? std::min(SoldiersAtHome(*holder), kMostDefenders)
                                      : static_cast<int32_t>(defence.fighters.size()) * kSoldiersPerFighter;
    return defence;
}

// Settles an arrived march in a fixed order: fight, count both sides, hand over land or loot,
// subtract the losses, then report. Without a tile the garrison still fights, but a victory
// changes no land.
void FightAttack(Player& owner, LandMarch& march) {
    LandTile* tile = TileAt(march.target_x, march.target_y);
    Player* holder = tile && tile->holder ? FindPlayer(tile->holder) : nullptr;
    if (holder == &owner) holder = nullptr;
    // Holds only names and numbers, not the fighters themselves. The report keeps it, so that
    // ReplayOf can put the armies together again when there is no recording.
    const LandFight fight{.attacker = {.player = owner.number, .generals = march.generals},
                          .defender = DefendersOf(holder)};
    const LandVector target(march.target_x, march.target_y);
    Fought fought = Fight(fight, Format("进攻{0}", LandVector::GetLvName(target.X, target.Y)));
    const bool player_defends = holder && holder->account_id != 0;
    const int32_t defenders =
        player_defends ? std::min(SoldiersAtHome(*holder), kMostDefenders) : fought.defenders * kSoldiersPerFighter;
    LandSide attacking = SideOf(owner.name, FactionNameOf(owner), CastleCell(owner), 1, march.soldiers,
                                fought.attackers, fought.attackers_down);
    LandSide defending = SideOf(holder ? holder->name : "守军", holder ? FactionNameOf(*holder) : "", target,
                                player_defends ? 1 : 0, defenders, fought.defenders, fought.defenders_down);
    attacking.eliminated = defending.lost;
    defending.eliminated = attacking.lost;
    if (holder) march.defender = holder->name;
    if (fought.won && tile) {
        // A castle never changes hands: a beaten player loses grain and wood, and any other kind
        // of tile goes to the winner.
        if (tile->kind != SLGResourceType::城堡) {
            Hold(*tile, owner.number);
        } else if (player_defends) {
            LandCastle& beaten = CastleOf(*holder);
            // The loot is written twice: to the march that carries it, and to the side that the
            // report shows.
            attacking.grain = march.grain = Take(beaten.grain, kMostLoot);
            attacking.wood = march.wood = Take(beaten.wood, kMostLoot);
        }
    }
    Lose(owner, attacking.lost);
    // The same losses come off the castle's count and off the march, which keeps the two in step.
    march.soldiers -= attacking.lost;
    if (player_defends) {
        Lose(*holder, defending.lost);
        // Sent after both the loot and the losses are taken, so that the holder sees the final
        // stock.
        SendStock(*holder);
    }
    ReportBattle(&owner, player_defends ? holder : nullptr, march, fight, fought, attacking, defending);
}

// Works like FightAttack, but the attackers come from the raid's line-up and no land can change
// hands. With no attacking player, only the defender gets a report.
void FightRaid(Player& defender, LandMarch& raid) {
    const LandFight fight{.attacker = {.line_up = raid.line_up}, .defender = {.player = defender.number}};
    Fought fought = Fight(fight, Format("{0}来袭", kRaidersName));
    const LandVector home = CastleCell(defender);
    LandSide attacking = SideOf(kRaidersName, "", home, 0, raid.soldiers, fought.attackers, fought.attackers_down);
    LandSide defending =
        SideOf(defender.name, FactionNameOf(defender), home, 1, std::min(SoldiersAtHome(defender), kMostDefenders),
               fought.defenders, fought.defenders_down);
    attacking.eliminated = defending.lost;
    defending.eliminated = attacking.lost;
    LandCastle& castle = CastleOf(defender);
    if (fought.won) {
        // The loot leaves the castle and appears in the report, but is credited to nobody.
        attacking.grain = Take(castle.grain, kMostLoot);
        attacking.wood = Take(castle.wood, kMostLoot);
    }
    Lose(defender, defending.lost);
    SendStock(defender);
    ReportBattle(nullptr, &defender, raid, fight, fought, attacking, defending);
}

// Puts the newest report first, so that the ones beyond kKeptReports at the end are the oldest.
void AddReport(Player& player, LandReport report) {
    std::vector<LandReport>& reports = CastleOf(player).reports;
    reports.insert(reports.begin(), std::move(report));
    player.Push(push::SLG_战报_增加{});
    if (reports.size() > kKeptReports) {
        // The ids are read before the resize destroys their reports. Without the erase, the replay
        // map would keep entries for reports that no longer exist.
        for (auto dropped = reports.begin() + kKeptReports; dropped != reports.end(); ++dropped) {
            Replays().erase(dropped->id);
        }
        reports.resize(kKeptReports);
        player.Push(push::SLG_战报_删除{});
    }
}

// Tries the cheapest source first: the replay already in memory, then the saved recording, and
// only then a new fight. An empty id means that the report has no battle to show.
ObjectId ReplayOf(Player& player, const LandReport& report) {
    if (report.battle.empty()) return {};
    if (const auto kept = Replays().find(report.id); kept != Replays().end()) return kept->second;
    if (std::optional<Recording> recording = RestoredRecording(report.recording)) {
        // Remembered under the report's id, so that the next request finds it in the map instead
        // of restoring it again.
        return Replays()[report.id] = KeepReplay(std::move(*recording));
    }
    // Kept before its recording was: the same armies fight the same battle again, as they are now. A report older
    // than its armies was the player's hero against the garrison.
    LandFight fight = report.fight;
    // A report that was saved without armies shows up as an attacker with neither a player number
    // nor a line-up.
    if (fight.attacker.player == 0 && fight.attacker.line_up.empty()) {
        fight = {.attacker = {.player = player.number}, .defender = {.line_up = kGarrison}};
    }
    return Replays()[report.id] = KeepReplay(Fight(fight, report.title).recording);
}

}  // namespace vesk::sandbox
