#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/feature.h"
#include "shared/model/land.h"
#include "shared/model/players.h"

// The strategic map: one land of regions that all players share, each character's castle, stock, marches and reports,
// and the royal court. Change one, then send what the client shows of it.

namespace vesk::sandbox {

/// The regions that hold land; all others are empty plain. Columns and rows count from 1, as regions do.
inline constexpr int kLandFirstColumn = 10, kLandLastColumn = 16, kLandFirstRow = 3, kLandLastRow = 8;

/// A tile of the shared land. Who holds it: a character's number, or 0 for nobody.
struct LandTile {
    LandVector cell;
    SLGResourceType kind = SLGResourceType::空地;
    uint8_t level = 1;
    int32_t holder = 0;
    /// What a gathering march can still take.
    int32_t remain = 0;
    int32_t collected = 0;
    SLGLandBattleStatus battle = SLGLandBattleStatus::空闲中;
};

/// A tile that a character holds, saved with the character: the land is laid out afresh each run, and then handed
/// back to those who held it, less what has been gathered from it.
struct HeldTile {
    int16_t x = 0, y = 0;
    int32_t collected = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HeldTile, x, y, collected)
};

/// One building of a castle. `ends` is when its work is done, as an ISO text; empty while idle.
struct LandBuilding {
    uint8_t id = 0;
    uint8_t level = 1;
    SLGWorkingStatus status = SLGWorkingStatus::空闲中;
    std::string ends;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandBuilding, id, level, status, ends)
};

/// An army on its way: out to its target (途中), at work there (进行中), or coming home (返回). Each leg has its own
/// start and end, as ISO texts.
struct LandMarch {
    std::string id;
    FormationAction action = FormationAction::采集;
    FormationStatus status = FormationStatus::途中;
    /// The generals that lead it, by the id of the owned general.
    std::vector<std::string> generals;
    int16_t target_x = 0, target_y = 0;
    SLGResourceType target_kind = SLGResourceType::空地;
    std::string started, ends;
    int32_t soldiers = 0;
    /// Who held the target when an attack took it; empty for none.
    std::string defender;
    /// The character whose land it marches on, who sees it in the attacked queue; 0 for none.
    int32_t target_holder = 0;
    /// What it brings home: gathered from its tile (of `target_kind`), or taken from a castle that it beat.
    int32_t gathered = 0, grain = 0, wood = 0;
    /// For a robot's march: the line-up that marches.
    std::string line_up;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandMarch, id, action, status, generals, target_x, target_y,
                                                target_kind, started, ends, soldiers, defender, target_holder, gathered,
                                                grain, wood, line_up)
};

/// One side of a land battle, as its report tells it.
struct LandSide {
    std::string name, faction;
    int16_t x = 0, y = 0;
    int32_t players = 0, generals = 0, soldiers = 0, eliminated = 0, lost = 0, hurt = 0, alive = 0, grain = 0, wood = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandSide, name, faction, x, y, players, generals, soldiers, eliminated,
                                                lost, hurt, alive, grain, wood)
};

/// An army of a land battle: a character's generals (all of its first ones when none are named), or a line-up.
struct LandArmy {
    int32_t player = 0;
    std::vector<std::string> generals;
    std::string line_up;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandArmy, player, generals, line_up)
};

/// Who fought, enough to fight it again for its replay: nothing in a battle is random.
struct LandFight {
    LandArmy attacker, defender;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandFight, attacker, defender)
};

/// A march's report, written when it comes home.
struct LandReport {
    std::string id;
    FormationAction action = FormationAction::采集;
    bool win = true;
    std::string title, content;
    int16_t x = 0, y = 0;
    std::string created;
    /// The replay that the report leads to; empty for none.
    std::string battle;
    int32_t grain = 0, wood = 0;
    /// What the march took out, and whom it fought; reports kept before this was written leave them empty.
    int32_t soldiers = 0, generals = 0;
    std::string defender;
    /// The two sides as the battle left them, and who fought it (when `battle` is set); a report without them leaves
    /// `attacker` unnamed.
    LandSide attacker, defending;
    LandFight fight;
    /// The battle as it was fought, for its replay after a restart (`SavedRecording`). A report kept before this was
    /// written fights it again.
    std::string recording;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandReport, id, action, win, title, content, x, y, created, battle,
                                                grain, wood, soldiers, generals, defender, attacker, defending, fight,
                                                recording)
};

/// A character's castle on the land, saved with the character.
struct LandCastle {
    static constexpr auto kSavedAs = "land";
    int16_t x = -1, y = -1;
    std::vector<LandBuilding> buildings;
    int32_t grain = 0, wood = 0, iron = 0, ore = 0, soldiers = 0;
    std::vector<LandMarch> marches;
    std::vector<LandReport> reports;
    std::vector<HeldTile> held;
    /// Robots' marches on this castle.
    std::vector<LandMarch> raids;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandCastle, x, y, buildings, grain, wood, iron, ore, soldiers, marches,
                                                reports, held, raids)
};

/// The royal court that all share: the king, the holders of the posts by post id, the kings before.
struct RoyalCourt {
    int32_t king = 0;
    std::map<uint8_t, int32_t> posts;
    std::vector<int32_t> past_kings;
};

/// The player's castle, placed and furnished on first use.
LandCastle& CastleOf(Player& player);
LandVector CastleCell(Player& player);
/// Null outside the land.
LandTile* TileAt(int x, int y);
/// The tile as `player` is told of it.
LandInfo InfoOf(const LandTile& tile);
/// A march as its queue row shows it: the current leg, how far it has come.
FormationHeaderInfo HeaderOf(const LandMarch& march);
LandMarch* FindMarch(Player& player, const ObjectId& id);
/// One's own march, to give it orders; one on one's land can only be looked at.
LandMarch& OwnMarch(Player& player, const ObjectId& id);
RoyalCourt& Court();

/// Sends the castle, the stock (as the balances push) and the march queues, as the map's first request gets them.
void SendCastle(Player& player);
void SendStock(Player& player);
void SendQueues(Player& player);
/// The tiles of a region; `close` asks the open strategic-map dialogs to close.
void SendRegion(Player& player, LandRegion region, bool close = false);
/// Tells every online player who looks at the land of one tile that changed.
void SendTile(const LandTile& tile);
void SendBuilding(Player& player, const LandBuilding& building);
/// A building as the client reads it, with the seconds left of its work.
BuildingInfo InfoOf(const LandBuilding& building);
/// Ends its work if its time is up: an upgrade levels it, production leaves its output waiting. True if it changed.
bool Settle(LandBuilding& building);

/// Sends a march out to `target`: pushes its row, and lets it run its course on the clock. Refuses where the target
/// is off the land, or where all of the castle's march places are taken.
LandMarch& StartMarch(Player& player, FormationAction action, LandVector target, std::vector<std::string> generals,
                      int32_t soldiers);
/// Ends the current leg of a march now: for a speed-up.
void FinishLeg(Player& player, LandMarch& march);
/// Orders a march home: from its way out, as far as it went; from its gathering, with what it has so far.
void Recall(Player& player, LandMarch& march);

/// Gives a tile to a character (0 for nobody), who keeps it across restarts.
void Hold(LandTile& tile, int32_t holder);
/// The soldiers at home: the castle's, less those out on marches.
int32_t SoldiersAtHome(Player& player);

/// What a change of a march tells those whose land it marches on.
enum class QueueChange { Added, Updated, Removed };
/// Tells the holder of the march's target, and the holder's faction, in their attacked queues.
void TellAttacked(const LandMarch& march, QueueChange change);
/// The marches on the player's land, and on its faction's, as the attacked queues list them.
std::vector<FormationHeaderInfo> AttacksOn(Player& player);
std::vector<FormationHeaderInfo> AttacksOnFactionOf(Player& player);

/// A march on the land of `player` or of its faction, as the attacked queues list it, and who sent it (null for
/// robots). Its march is null when there is none such.
struct SeenAttack {
    const LandMarch* march = nullptr;
    Player* owner = nullptr;
};
SeenAttack FindAttack(Player& player, const ObjectId& id);
/// Who sends a robots' march.
inline constexpr auto kRaidersName = "黄巾贼";

/// Fights the battle where the attack of `owner` has arrived, gives the tile to the winner, takes the fallen
/// soldiers from both sides and reports to both.
void FightAttack(Player& owner, LandMarch& march);
/// The robots' march on `defender` has arrived: the same, and then the robots are gone.
void FightRaid(Player& defender, LandMarch& raid);
/// Who would meet an attack of `attacker` on the tile now: its fighters' names, and the soldiers behind them.
struct LandDefence {
    std::vector<std::string> fighters;
    int32_t soldiers = 0;
};
LandDefence DefenceOf(const LandTile& tile, const Player& attacker);
/// Keeps a report, newest first, and tells the player.
void AddReport(Player& player, LandReport report);
/// The replay of a report's battle, as it was fought, also after a restart. Empty for none.
ObjectId ReplayOf(Player& player, const LandReport& report);

/// How many marches the castle may send at once: its castle's level.
int MarchPlaces(Player& player);
/// Seconds of a leg from the castle to `target`.
int32_t LegSeconds(Player& player, LandVector target);

}  // namespace vesk::sandbox
