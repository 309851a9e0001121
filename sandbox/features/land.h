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

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandMarch, id, action, status, generals, target_x, target_y,
                                                target_kind, started, ends, soldiers, defender)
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

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandReport, id, action, win, title, content, x, y, created, battle,
                                                grain, wood, soldiers, generals, defender)
};

/// A character's castle on the land, saved with the character.
struct LandCastle {
    static constexpr auto kSavedAs = "land";
    int16_t x = -1, y = -1;
    std::vector<LandBuilding> buildings;
    int32_t grain = 0, wood = 0, iron = 0, ore = 0, soldiers = 0;
    std::vector<LandMarch> marches;
    std::vector<LandReport> reports;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LandCastle, x, y, buildings, grain, wood, iron, ore, soldiers, marches,
                                                reports)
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

/// How many marches the castle may send at once: its castle's level.
int MarchPlaces(Player& player);
/// Seconds of a leg from the castle to `target`.
int32_t LegSeconds(Player& player, LandVector target);

}  // namespace vesk::sandbox
