// The strategic map's land, castles, marches and royal court. Nothing is random: the land is laid out by a fixed
// rule, and marches take fixed times. Who holds a tile, and what has been gathered from it, is kept with the holder,
// and handed back when the land is laid out again.

#include "sandbox/features/land.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/text/format.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/world.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/land.h"

namespace vesk::sandbox {
namespace {

// Lays the strategic map out in memory on first use, and moves marches over it by end times that
// Tick compares with the clock. The tiles are shared by everyone and last for the run; a player's
// castle, marches and held tiles are in the LandCastle state, from which ReturnHoldings restores
// the map. StartMarch adds a march, NextLeg takes it through its work, its way home and its
// unloading, and changes are pushed to the clients as they happen. The royal court has its own
// state, and answers on the game or the siege connection.
constexpr int kColumns = LandVector::ColumnInRegion, kRows = LandVector::RowInRegion;
constexpr int32_t kTileStock = 5000;
/// Seconds of a march for each cell of the way, of gathering, and of a battle where an attack arrives.
constexpr int32_t kSecondsPerCell = 2, kGatherSeconds = 20, kShortestLeg = 10, kBattleSeconds = 5;
/// The most that one gathering takes from its tile.
constexpr int32_t kMostGathered = 1000;

/// The made-up factions whose residents hold land. The first is the one that the players' castles stand among.
struct LandFaction {
    ObjectId id;
    const char* short_name;
};
const LandFaction kFactions[] = {
    {ObjectId::FromNumber(0x6a1d000001), "桃园"},
    {ObjectId::FromNumber(0x6a1d000002), "江东"},
    {ObjectId::FromNumber(0x6a1d000003), "虎豹"},
};

// Land() calls the first two of these, and they reach the map through TileAt, which calls Land()
// again.
void SettleResidents();
void ReturnHoldings();
void SettleNeighbours(Player& player, const LandCastle& castle);
void Occupy(Player& player);

std::map<std::pair<int, int>, LandTile> LaidOut() {
    return [] {
        std::map<std::pair<int, int>, LandTile> tiles;
        // Regions count from 1 and both bounds are included. With 10 cells to a region, regions 2
        // to 3 would span cells 10 to 29.
        const int first_x = (kLandFirstColumn - 1) * kColumns, last_x = kLandLastColumn * kColumns - 1;
        const int first_y = (kLandFirstRow - 1) * kRows, last_y = kLandLastRow * kRows - 1;
        for (int x = first_x; x <= last_x; ++x) {
            for (int y = first_y; y <= last_y; ++y) {
                LandTile tile{.cell = LandVector(static_cast<int16_t>(x), static_cast<int16_t>(y))};
                // A fixed pattern: most cells are plain, one in three bears something.
                const int mark = (x * 7 + y * 13) % 12;
                static constexpr SLGResourceType kKinds[] = {SLGResourceType::木材, SLGResourceType::粮食,
                                                             SLGResourceType::精铁, SLGResourceType::矿石};
                // The cell (3, 4) has mark (21 + 52) % 12 = 1, so it bears 粮食, at level 1 + 7 % 5
                // = 3 and with a stock of 15000. Marks from 4 up stay plain, without stock.
                if (mark < 4) {
                    tile.kind = kKinds[mark];
                    tile.level = static_cast<uint8_t>(1 + (x + y) % 5);
                    tile.remain = kTileStock * tile.level;
                }
                // Plain cells are stored too, so a cell that can't be found lies outside the land.
                tiles.emplace(std::pair{x, y}, tile);
            }
        }
        return tiles;
    }();
}

std::map<std::pair<int, int>, LandTile>& Land() {
    static std::map<std::pair<int, int>, LandTile> land;
    static bool laid = false;
    if (!laid) {
        // Set before the residents and holdings are put on the map, because they come back here
        // through TileAt. With the flag still false, that call would lay the land again, without
        // end.
        laid = true;
        land = LaidOut();
        SettleResidents();
        ReturnHoldings();
    }
    return land;
}

/// Residents hold a few tiles, and each has a castle of its own.
void SettleResidents() {
    static bool settled = false;
    // Land(), Furnish and CastleOf all call this, and the first call does the work.
    if (settled) return;
    settled = true;
    const std::vector<Player*> residents = Residents();
    for (size_t i = 0; i < residents.size(); ++i) {
        // The steps of 4 and 5 wrap at 35 columns and 24 rows: resident 9 of the list lands at
        // column 36 % 35 = 1 and row 45 % 24 = 21. The pairs repeat only after 840 residents.
        const int x = (kLandFirstColumn - 1) * kColumns + static_cast<int>(i * 4 % 35);
        const int y = (kLandFirstRow - 1) * kRows + static_cast<int>(i * 5 % 24);
        if (LandTile* castle = TileAt(x, y)) {
            castle->kind = SLGResourceType::城堡;
            castle->holder = residents[i]->number;
            castle->level = static_cast<uint8_t>(1 + i % 3);
        }
        // The tile beside the castle is given only if it bears something.
        if (LandTile* held = TileAt(x + 1, y); held && held->kind != SLGResourceType::空地) {
            held->holder = residents[i]->number;
        }
    }
}

/// Every character's castle and held tiles, as saved, with what is left of them; then the residents around each
/// castle, as they were around it when it was built.
void ReturnHoldings() {
    std::vector<Player*> builders;
    for (Player& player : Players()) {
        if (player.account_id == 0) continue;
        // Reads the state directly, because CastleOf would build a castle for a character that has
        // none yet.
        const LandCastle& castle = player.State<LandCastle>();
        for (const HeldTile& held : castle.held) {
            LandTile* tile = TileAt(held.x, held.y);
            // A saved tile that is off the land, or is a castle by now, is passed over.
            if (!tile || tile->kind == SLGResourceType::城堡) continue;
            tile->holder = player.number;
            // The tile's stock is full at this point, so the saved count is taken off it: 1200
            // gathered from a tile of 5000 leave 3800. The clamp keeps the rest from going below
            // 0.
            tile->collected = std::clamp(held.collected, 0, tile->remain);
            tile->remain -= tile->collected;
        }
        if (castle.x >= 0) {
            Occupy(player);
            builders.push_back(&player);
        }
    }
    // Waits until the castles and held tiles of all characters are back, because it skips castles
    // and gives away only tiles without a holder. Inside the loop above, its choice would depend
    // on the order of the players.
    for (Player* player : builders) SettleNeighbours(*player, player->State<LandCastle>());
}

/// Takes what a march gathered from its tile, as far as the tile's stock goes, and gives what was taken. The holder
/// keeps the count.
int32_t TakeFrom(LandTile& tile, int32_t amount) {
    // The stock may have shrunk since the march arrived, if another one worked the same tile:
    // asked for 1000 where 300 are left, this returns 300.
    const int32_t taken = std::clamp(amount, 0, tile.remain);
    tile.remain -= taken;
    tile.collected += taken;
    // The saved entry gets the tile's total, not this share, so that the next run starts from the
    // same rest. A holder without an entry for the tile has nothing to update.
    if (Player* holder = tile.holder ? FindPlayer(tile.holder) : nullptr) {
        for (HeldTile& held : holder->State<LandCastle>().held) {
            if (held.x == tile.cell.X && held.y == tile.cell.Y) held.collected = tile.collected;
        }
    }
    return taken;
}

int FactionOf(int32_t number) {
    // Number 7 belongs to kFactions[1], as 7 % 3 = 1.
    return number % static_cast<int>(std::size(kFactions));
}

std::string Now() {
    return DateTime::Now().ToIso8601();
}

DateTime Parsed(const std::string& text) {
    // Text that can't be read counts as now, so a march or building with such an end time falls
    // due instead of waiting for ever.
    return DateTime::Parse(text).value_or(DateTime::Now());
}

int32_t SecondsBetween(DateTime from, DateTime to) {
    // Fractions are cut off, and a span that runs backwards gives 0.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
}

std::string NewFormationId() {
    return NewId().ToString();
}

void Furnish(Player& player, LandCastle& castle) {
    SettleResidents();
    // Each character's castle stands in a region of its own, beside the residents of the first faction.
    const int index = player.number % ((kLandLastColumn - kLandFirstColumn + 1) * (kLandLastRow - kLandFirstRow + 1));
    // Regions are filled row by row. On land three regions wide and two high, player 10 gets index
    // 10 % 6 = 4, the second column of the second row.
    const int column = kLandFirstColumn + index % (kLandLastColumn - kLandFirstColumn + 1);
    const int row = kLandFirstRow + index / (kLandLastColumn - kLandFirstColumn + 1);
    // A column of 0 or more is also the sign that a castle exists: Tick, ReturnHoldings and
    // CastleOf test for x below 0.
    castle.x = static_cast<int16_t>((column - 1) * kColumns + 2);
    castle.y = static_cast<int16_t>((row - 1) * kRows + 1);
    // The building with id 1 has to come first: Occupy takes the castle's level from the first
    // entry, and MarchPlaces looks for that id. Its level 2 allows two marches at a time.
    castle.buildings = {{.id = 1, .level = 2},
                        {.id = 2,
                         .level = 1,
                         .status = SLGWorkingStatus::升级中,
                         .ends = (DateTime::Now() + std::chrono::seconds(90)).ToIso8601()},
                        {.id = 3, .level = 1},
                        {.id = 4, .level = 3, .status = SLGWorkingStatus::待领取}};
    castle.grain = 12000;
    castle.wood = 9000;
    castle.iron = 3000;
    castle.ore = 4500;
    castle.soldiers = 2000;
}

/// Residents hold some of the land around a castle, so that its region shows whose land is whose. The land is made
/// afresh each run, so this is done again for a castle that was saved, once its castle and the holdings are back:
/// each time it gives the same tiles to the same residents.
void SettleNeighbours(Player& player, const LandCastle& castle) {
    static std::set<int32_t> settled;
    // Once per player and run; later calls from CastleOf end here.
    if (!settled.insert(player.number).second) return;
    const std::vector<Player*> residents = Residents();
    // The reverse of the sum in Furnish: with 35 columns to a region, a castle at x = 72 stands in
    // column 72 / 35 + 1 = 3.
    const int column = castle.x / kColumns + 1, row = castle.y / kRows + 1;
    int given = 0;
    for (int y = (row - 1) * kRows; y < row * kRows && !residents.empty(); ++y) {
        for (int x = (column - 1) * kColumns; x < column * kColumns; ++x) {
            LandTile* tile = TileAt(x, y);
            // The count is the last test of the chain, so it moves on only for tiles that bear
            // something. The first of them is given, the second passed over, and so on in turn.
            if (!tile || tile->kind == SLGResourceType::空地 || tile->kind == SLGResourceType::城堡 || given++ % 2) {
                continue;
            }
            // Tested after the count, so a tile that is already held uses up its turn and the
            // later tiles keep their residents.
            if (!tile->holder)
                tile->holder = residents[static_cast<size_t>(player.number + given) % residents.size()]->number;
        }
    }
}

void Occupy(Player& player) {
    const LandCastle& castle = player.State<LandCastle>();
    // CastleOf calls this every time, so the tile's level follows that of the first building after
    // an upgrade.
    if (LandTile* tile = TileAt(castle.x, castle.y)) {
        tile->kind = SLGResourceType::城堡;
        tile->holder = player.number;
        tile->level =
            static_cast<uint8_t>(std::clamp<int>(castle.buildings.empty() ? 1 : castle.buildings[0].level, 1, 255));
    }
}

}  // namespace

BuildingInfo InfoOf(const LandBuilding& building) {
    int32_t left = 0;
    // What is sent is the time still left, not the length of the whole work; a building without an
    // end time gives 0.
    if (!building.ends.empty()) left = SecondsBetween(DateTime::Now(), Parsed(building.ends));
    return {.WorkingStatus = building.status,
            .BuildingId = building.id,
            .Level = building.level,
            .UpgradeTotalSecond = left};
}

/// A building whose work is done levels up or has something to collect.
bool Settle(LandBuilding& building) {
    // False means that nothing changed, and Tick then sends nothing. An idle building has no end
    // time and stops here too.
    if (building.ends.empty() || Parsed(building.ends) > DateTime::Now()) return false;
    if (building.status == SLGWorkingStatus::升级中) {
        // At the last level of the table there is no next row: the building keeps its level and
        // still becomes idle.
        if (SLGBuildingObject::Find(building.id, building.level + 1)) ++building.level;
        building.status = SLGWorkingStatus::空闲中;
    } else if (building.status == SLGWorkingStatus::生产中) {
        building.status = SLGWorkingStatus::待领取;
    }
    // Without this, the next call would find the same work finished again.
    building.ends.clear();
    return true;
}

namespace {

/// What a scout tells of its tile: the land, who holds it and what it still yields, and who would defend it.
std::string Scouted(const Player& scout, const LandMarch& march, const std::string& where) {
    // Report runs when the scout is back at the castle, so this tells of the tile as it is then,
    // not as it was on arrival.
    const LandTile* tile = TileAt(march.target_x, march.target_y);
    if (!tile) return Format("{0}什么也没有", where);
    const Player* holder = tile->holder ? FindPlayer(tile->holder) : nullptr;
    std::string text = Format("{0}是{1}级{2}，{3}", where, tile->level, EnumName(tile->kind),
                              holder ? holder->name + "占领" : std::string("无人占领"));
    if (tile->remain > 0) text += Format("，还可采集{0}", tile->remain);
    const LandDefence defence = DefenceOf(*tile, scout);
    if (defence.fighters.empty()) return text + "，无人把守";
    return text + Format("；守军{0}，士兵{1}名", Join(defence.fighters, "、"), defence.soldiers);
}

/// The report of a march that came home from gathering or scouting; an attack reports when its battle ends.
void Report(Player& player, const LandMarch& march) {
    LandReport report{.id = NewId().ToString(),
                      .action = march.action,
                      .x = march.target_x,
                      .y = march.target_y,
                      .created = Now(),
                      .soldiers = march.soldiers,
                      .generals = static_cast<int32_t>(march.generals.size()),
                      .defender = march.defender};
    const std::string where = LandVector::GetLvName(march.target_x, march.target_y);
    switch (march.action) {
        case FormationAction::采集:
            report.title = "采集完成";
            report.content = Format("在{0}采集了{1}{2}", where, march.gathered, EnumName(march.target_kind));
            // Wood and grain have fields of their own in the report; iron and ore are told in the
            // text alone.
            if (march.target_kind == SLGResourceType::木材) report.wood = march.gathered;
            if (march.target_kind == SLGResourceType::粮食) report.grain = march.gathered;
            break;
        case FormationAction::侦查:
            report.title = "侦查完成";
            report.content = Scouted(player, march, where);
            break;
        default:
            return;
    }
    AddReport(player, std::move(report));
}

void Credit(int32_t& stock, int32_t amount) {
    // Added in 64 bits, so that a full stock stays at INT32_MAX instead of overflowing: 2147483000
    // + 1000 becomes 2147483647. A negative amount stops at 0.
    stock = static_cast<int32_t>(std::clamp<int64_t>(int64_t{stock} + amount, 0, INT32_MAX));
}

/// The stock that a resource tile's yield goes into; null for land that yields none.
int32_t* StockOf(LandCastle& castle, SLGResourceType kind) {
    switch (kind) {
        case SLGResourceType::木材:
            return &castle.wood;
        case SLGResourceType::粮食:
            return &castle.grain;
        case SLGResourceType::精铁:
            return &castle.iron;
        case SLGResourceType::矿石:
            return &castle.ore;
        default:
            return nullptr;
    }
}

/// What a march brings home goes into the castle's stock.
void Unload(LandCastle& castle, const LandMarch& march) {
    // Only a gathering march has its gathered amount credited. The grain and wood that it carries
    // besides are credited below for any action.
    int32_t* stock = march.action == FormationAction::采集 ? StockOf(castle, march.target_kind) : nullptr;
    if (stock) Credit(*stock, march.gathered);
    Credit(castle.grain, march.grain);
    Credit(castle.wood, march.wood);
}

void SetBattle(int16_t x, int16_t y, SLGLandBattleStatus status) {
    // Sends the tile only when its status really changes, and ignores a place off the land.
    if (LandTile* tile = TileAt(x, y); tile && tile->battle != status) {
        tile->battle = status;
        SendTile(*tile);
    }
}

void HeadHome(Player& player, LandMarch& march) {
    const DateTime now = DateTime::Now();
    march.status = FormationStatus::返回;
    march.started = now.ToIso8601();
    // The way home is measured afresh from the target to the castle, and begins now, whatever the
    // way out took.
    march.ends = (now + std::chrono::seconds(LegSeconds(player, {march.target_x, march.target_y}))).ToIso8601();
}

/// Moves a march to its next leg, or home.
void NextLeg(Player& player, LandMarch& march) {
    LandCastle& castle = player.State<LandCastle>();
    const DateTime now = DateTime::Now();
    LandTile* tile = TileAt(march.target_x, march.target_y);
    // Marches that gather or attack stay at their target for a while, with status 进行中. Any other
    // action, such as scouting, falls through to the third case and turns round as soon as it
    // arrives.
    if (march.status == FormationStatus::途中 && march.action == FormationAction::采集) {
        // Its stock counts down at the gathering's speed while it works, and is taken when it is done.
        march.status = FormationStatus::进行中;
        march.started = now.ToIso8601();
        march.ends = (now + std::chrono::seconds(kGatherSeconds)).ToIso8601();
        if (tile) {
            // This is the share it means to take, at most 1000. The tile keeps its stock until the
            // work is done or called off, and TakeFrom then checks again what is left.
            march.gathered = std::clamp(tile->remain, 0, kMostGathered);
            // Arriving to gather makes the player the tile's holder. InfoOf looks for working
            // marches among those of the holder, so this has to come before the tile is sent.
            Hold(*tile, player.number);
            SendTile(*tile);
        }
    } else if (march.status == FormationStatus::途中 && march.action == FormationAction::攻击) {
        march.status = FormationStatus::进行中;
        march.started = now.ToIso8601();
        march.ends = (now + std::chrono::seconds(kBattleSeconds)).ToIso8601();
        SetBattle(march.target_x, march.target_y, SLGLandBattleStatus::战斗中);
        TellAttacked(march, QueueChange::Updated);
    } else if (march.status != FormationStatus::返回) {
        if (march.action == FormationAction::采集 && tile) {
            // The planned share is replaced by what the tile really gave, which is what Unload
            // credits later.
            march.gathered = TakeFrom(*tile, march.gathered);
        } else if (march.action == FormationAction::攻击) {
            FightAttack(player, march);
        }
        TellAttacked(march, QueueChange::Removed);
        HeadHome(player, march);
        // The tile stops counting down, or its battle is over.
        if (tile) tile->battle = SLGLandBattleStatus::空闲中;
        // Sent after HeadHome has changed the status, so that InfoOf no longer counts this march
        // as gathering.
        if (tile) SendTile(*tile);
    } else {
        // Read before the march is erased below, as the message still needs it. The load and the
        // report also come first, and the return keeps the last line from using a march that is
        // gone.
        const ObjectId id = ObjectId::Parse(march.id).value_or(ObjectId{});
        Unload(castle, march);
        Report(player, march);
        std::erase_if(castle.marches, [&](const LandMarch& m) { return m.id == march.id; });
        player.Push(push::SLG_出征队列_删除{.FormationId = id});
        SendStock(player);
        return;
    }
    player.Push(push::SLG_出征队列_更新{HeaderOf(march)});
}

/// A robot's march on a castle: its battle begins where it arrives, and when that is over the robots are gone.
void NextRaidLeg(Player& player, LandMarch& raid) {
    LandCastle& castle = player.State<LandCastle>();
    const DateTime now = DateTime::Now();
    if (raid.status == FormationStatus::途中) {
        raid.status = FormationStatus::进行中;
        raid.started = now.ToIso8601();
        raid.ends = (now + std::chrono::seconds(kBattleSeconds)).ToIso8601();
        SetBattle(castle.x, castle.y, SLGLandBattleStatus::战斗中);
        TellAttacked(raid, QueueChange::Updated);
        return;
    }
    // A copy, because erasing the entry ends the life of what the reference names, and the battle
    // and the message after it still need the raid.
    LandMarch over = raid;
    std::erase_if(castle.raids, [&](const LandMarch& m) { return m.id == over.id; });
    FightRaid(player, over);
    TellAttacked(over, QueueChange::Removed);
    SetBattle(castle.x, castle.y, SLGLandBattleStatus::空闲中);
}

std::vector<std::string> Due(const std::vector<LandMarch>& marches) {
    // Gives ids instead of references, because NextLeg and NextRaidLeg erase from the very lists
    // that are due. Tick looks each id up again and skips those it no longer finds.
    std::vector<std::string> due;
    for (const LandMarch& march : marches) {
        if (Parsed(march.ends) <= DateTime::Now()) due.push_back(march.id);
    }
    return due;
}

/// Once a second: the marches and buildings whose time is up move on, also of those who are away.
void Tick() {
    for (Player& player : Players()) {
        LandCastle& castle = player.State<LandCastle>();
        // A character without a castle has nothing to move, and isn't given one here.
        if (castle.x < 0) continue;
        for (const std::string& id : Due(castle.marches)) {
            if (LandMarch* march = FindMarch(player, ObjectId::Parse(id).value_or(ObjectId{}))) NextLeg(player, *march);
        }
        for (const std::string& id : Due(castle.raids)) {
            const auto raid = std::ranges::find(castle.raids, id, &LandMarch::id);
            if (raid != castle.raids.end()) NextRaidLeg(player, *raid);
        }
        // The buildings of those who are away wait: SendCastle settles them when their owner next
        // opens the castle.
        if (!player.IsOnline()) continue;
        for (LandBuilding& building : castle.buildings) {
            if (Settle(building)) SendBuilding(player, building);
        }
    }
}

PlayerOfficialPositionItemEntity HolderRecord(uint8_t post, int32_t holder) {
    PlayerOfficialPositionItemEntity record;
    record.PositionId = post;
    Player* player = holder ? FindPlayer(holder) : nullptr;
    // A vacant post, or a holder who can't be found, gives a record with nothing but the post
    // filled in.
    if (!player) return record;
    record.PlayerId = player->Id();
    record.PlayerName = player->name;
    if (player->account_id == 0) record.FactionName = kFactions[FactionOf(player->number)].short_name;
    record.Level = player->level;
    // Level 30 shows a power of 30000.
    record.Power = int64_t{player->level} * 1000;
    record.ModelId = AvatarOf(*player).ModelTypeId;
    return record;
}

/// The court is asked for on either connection, and answers on the one that asked.
enum class Line { Game, Siege };

template <class Message>
void Answer(Player& player, Line line, const Message& push) {
    if (line == Line::Siege) {
        player.PushSiege(push);
    } else {
        player.Push(push);
    }
}

void SendCourt(Player& player, Line line) {
    push::攻城战_王城信息 push;
    RoyalCourt& court = Court();
    for (const auto& post : MetaTable<OfficialPositionObject>::ItemList()) {
        // The king is kept apart from the other posts. The test with contains comes first because
        // [] would add an entry for each vacant post that is merely shown.
        const int32_t holder = post->Type == OfficialPositionType::国王
                                   ? court.king
                                   : (court.posts.contains(post->Id) ? court.posts[post->Id] : 0);
        push.Positions.push_back(HolderRecord(post->Id, holder));
    }
    Answer(player, line, push);
}

void SendPastKings(Player& player, Line line) {
    push::攻城战_历届国王 push;
    for (const int32_t king : Court().past_kings) push.Kings.push_back(HolderRecord(1, king));
    Answer(player, line, push);
}

void SendCandidates(Player& player, const request::攻城战_分配官职_人员列表& request, Line line) {
    push::攻城战_分配官职_人员列表 push;
    std::vector<Player*> candidates = Residents();
    // Any other source offers the residents of all factions. Either way the list is cut to 50.
    if (request.Source == 0) {
        // The faction's members: the residents of the king's faction.
        std::erase_if(candidates,
                      [&](Player* candidate) { return FactionOf(candidate->number) != FactionOf(player.number); });
    }
    if (candidates.size() > 50) candidates.resize(50);
    for (Player* candidate : candidates) {
        push.Players.push_back({.PlayerId = candidate->Id(),
                                .PlayerName = candidate->name,
                                .FactionName = kFactions[FactionOf(candidate->number)].short_name,
                                .Level = candidate->level,
                                .ModelId = AvatarOf(*candidate).ModelTypeId});
    }
    Answer(player, line, push);
}

void Assign(Player& player, const request::攻城战_分配官职_确认分配& request, Line line) {
    RoyalCourt& court = Court();
    Require(court.king == player.number, "只有国王才能分配官职");
    const auto post = MetaTable<OfficialPositionObject>::ById(request.PositionId);
    Require(post && post->Type != OfficialPositionType::国王, "没有这个官职");
    Player& holder = Need(FindPlayer(request.PlayerId), "找不到这位玩家");
    // The new holder first leaves any post held before, so nobody has two of them. Whoever held
    // the assigned post is simply replaced.
    for (auto& [id, number] : court.posts) {
        if (number == holder.number) number = 0;
    }
    court.posts[request.PositionId] = holder.number;
    Toast(player, Format("{0}已被任命为{1}", holder.name, post->Name));
    SendCourt(player, line);
}

void PaySalary(Player& player, Line line) {
    const RoyalCourt& court = Court();
    const bool holds = court.king == player.number ||
                       std::ranges::any_of(court.posts, [&](const auto& post) { return post.second == player.number; });
    Require(holds, "没有官职，无工资可领");
    // CastleOf builds the castle if there is none yet, so the grain has somewhere to go.
    LandCastle& castle = CastleOf(player);
    castle.grain = std::min<int64_t>(INT32_MAX, int64_t{castle.grain} + 500);
    SendStock(player);
    Answer(player, line, push::攻城战_领取奖励{});
}

const Feature land([] {
    OnRequest<request::SLG_城内信息>([](Player& player) {
        SendCastle(player);
        SendStock(player);
        SendQueues(player);
    });
    OnRequest([](Player& player, const request::SLG_城外信息& request) { SendRegion(player, request.Region); });
    OnRequest(
        [](Player& player, const request::SLG_地块_按坐标查找& request) { SendRegion(player, request.Lv.Region); });
    OnRequest([](Player& player, const request::SLG_请求刷新建筑物& request) {
        for (LandBuilding& building : CastleOf(player).buildings) {
            if (building.id != request.BuildingId) continue;
            // The result is ignored on purpose: the client asked, so it gets the building even
            // when nothing has changed.
            Settle(building);
            SendBuilding(player, building);
        }
    });
    OnRequest([](Player& player, const request::SLG_队列_点击菜单& request) {
        LandMarch& march = OwnMarch(player, request.FormationId);
        // Both entries lead to the same recall, which depends on the march's status and not on the
        // entry chosen.
        Require(request.Menu == SLGMenuType::返回 || request.Menu == SLGMenuType::召回, "不能这样做");
        Recall(player, march);
    });
    OnRequest<request::攻城战_王城信息>([](Player& player) { SendCourt(player, Line::Game); });
    OnRequest<request::攻城战_历届国王>([](Player& player) { SendPastKings(player, Line::Game); });
    OnRequest([](Player& player, const request::攻城战_分配官职_人员列表& request) {
        SendCandidates(player, request, Line::Game);
    });
    OnRequest(
        [](Player& player, const request::攻城战_分配官职_确认分配& request) { Assign(player, request, Line::Game); });
    OnRequest<request::攻城战_领取工资>([](Player& player) { PaySalary(player, Line::Game); });
    // The siege home holds the same court, over the battle server.
    OnSiegeRequest<request::攻城战_王城信息>([](Player& player) { SendCourt(player, Line::Siege); });
    OnSiegeRequest<request::攻城战_历届国王>([](Player& player) { SendPastKings(player, Line::Siege); });
    OnSiegeRequest([](Player& player, const request::攻城战_分配官职_人员列表& request) {
        SendCandidates(player, request, Line::Siege);
    });
    OnSiegeRequest(
        [](Player& player, const request::攻城战_分配官职_确认分配& request) { Assign(player, request, Line::Siege); });
    OnSiegeRequest<request::攻城战_领取工资>([](Player& player) { PaySalary(player, Line::Siege); });
    // The reports tab asks for the strategic cities, which have no list of their own here: nothing to answer.
    OnRequest([](Player&, const request::攻城战_城池列表&) {});
    Every(1s, Tick);
    OnCommand("crown", [](Player& player) {
        RoyalCourt& court = Court();
        // The king who gives way becomes the first of the past kings. Crowning the present king
        // again adds nothing.
        if (court.king && court.king != player.number) court.past_kings.insert(court.past_kings.begin(), court.king);
        court.king = player.number;
    });
    // The named character's castle.
    OnCommand("land-castle", [](Command& command) {
        const LandVector castle = CastleCell(Need(FindPlayer(command.target), "no such character"));
        command.result = {{1, castle.X}, {2, castle.Y}};
    });
    // Sends a march of the given action to a cell, and gives the seconds of its way out.
    OnCommand("land-march", [](Command& command, uint8_t action, int16_t x, int16_t y) {
        Player& player =
            Need(command.target.empty() ? OnlinePlayers().front() : FindPlayer(command.target), "no such character");
        // Goes without generals and with 100 soldiers, through the same checks as any other march.
        const LandMarch& march = StartMarch(player, FormationAction{action}, LandVector(x, y), {}, 100);
        command.result = {{1, HeaderOf(march).TotalSecond}};
    });
});

}  // namespace

LandCastle& CastleOf(Player& player) {
    LandCastle& castle = player.State<LandCastle>();
    if (castle.x < 0) Furnish(player, castle);
    SettleResidents();
    // The castle takes its cell before the neighbours are settled, so that the cell counts as a
    // castle and isn't given to a resident.
    Occupy(player);
    SettleNeighbours(player, castle);
    return castle;
}

LandVector CastleCell(Player& player) {
    const LandCastle& castle = CastleOf(player);
    return {castle.x, castle.y};
}

LandTile* TileAt(int x, int y) {
    // Nothing adds or removes tiles once the land is laid, so the pointer stays good for the run.
    // Callers have to expect null for a cell outside it.
    const auto found = Land().find({x, y});
    return found == Land().end() ? nullptr : &found->second;
}

LandInfo InfoOf(const LandTile& tile) {
    static const std::vector<LandMarch> kNoMarches;
    LandInfo info{.Lv = tile.cell,
                  .ResourceType = tile.kind,
                  .TotalRemain = tile.remain,
                  .TotalCollected = tile.collected,
                  .BattleStatus = tile.battle,
                  .Level = tile.level};
    Player* holder = tile.holder ? FindPlayer(tile.holder) : nullptr;
    // Only a march at work there gathers: at the pace that takes its share in the gathering's time.
    for (const LandMarch& march : holder ? holder->State<LandCastle>().marches : kNoMarches) {
        // The speed is per hour: a share of 1000 in 20 seconds gives 1000 * 3600 / 20 = 180000.
        if (march.action == FormationAction::采集 && march.status == FormationStatus::进行中 &&
            march.target_x == tile.cell.X && march.target_y == tile.cell.Y)
            info.BaseSpeed = march.gathered * 3600 / kGatherSeconds;
    }
    if (holder) {
        info.MasterId = holder->Id();
        info.MasterName = holder->name;
        // Only the residents stand in the land's factions; a player's land shows none.
        if (holder->account_id == 0) {
            const LandFaction& faction = kFactions[FactionOf(holder->number)];
            info.FactionId = faction.id;
            info.FactionShortName = faction.short_name;
        }
    }
    return info;
}

FormationHeaderInfo HeaderOf(const LandMarch& march) {
    // A leg of 30 seconds shows 12 of 30 after 12 seconds. When it is overdue the time past stays
    // at 30, because now is capped at the end.
    const DateTime started = Parsed(march.started), ends = Parsed(march.ends);
    return {.FormationId = ObjectId::Parse(march.id).value_or(ObjectId{}),
            .FormationAction = march.action,
            .FormationStatus = march.status,
            .TotalSecond = SecondsBetween(started, ends),
            .PastSecond = SecondsBetween(started, std::min(DateTime::Now(), ends)),
            .TargetVector = LandVector(march.target_x, march.target_y),
            .ResourceType = march.target_kind};
}

LandMarch* FindMarch(Player& player, const ObjectId& id) {
    // The pointer leads into the player's list, and holds only until a march is added or removed.
    // An id that can't be parsed matches nothing.
    for (LandMarch& march : player.State<LandCastle>().marches) {
        if (ObjectId::Parse(march.id) == id) return &march;
    }
    return nullptr;
}

LandMarch& OwnMarch(Player& player, const ObjectId& id) {
    LandMarch* march = FindMarch(player, id);
    // Two refusals are told apart: a march that FindAttack knows belongs to somebody else, while
    // one found nowhere is already over.
    Require(march || !FindAttack(player, id).march, "只能调动自己的队伍");
    return Need(march, "队列已不存在");
}

RoyalCourt& Court() {
    // Made once, on the first call, from the order of the residents: the first is king, the next
    // two hold posts 2 and 6, and up to three more are past kings. With fewer residents the later
    // places stay empty.
    static RoyalCourt court = [] {
        RoyalCourt made;
        const std::vector<Player*> residents = Residents();
        if (!residents.empty()) made.king = residents.front()->number;
        if (residents.size() > 1) made.posts[2] = residents[1]->number;
        if (residents.size() > 2) made.posts[6] = residents[2]->number;
        for (size_t i = 3; i < std::min<size_t>(residents.size(), 6); ++i)
            made.past_kings.push_back(residents[i]->number);
        return made;
    }();
    return court;
}

void SendCastle(Player& player) {
    LandCastle& castle = CastleOf(player);
    push::SLG_城内信息 push{.Castle = LandVector(castle.x, castle.y)};
    for (LandBuilding& building : castle.buildings) {
        // Work that ended while the player was away is settled first, so the message shows the new
        // level.
        Settle(building);
        push.Buildings.push_back(InfoOf(building));
    }
    player.Push(push);
}

void SendStock(Player& player) {
    SendBalances(player);
}

void SendQueues(Player& player) {
    // All three lists get a value, even an empty one, because the lines below write through them.
    push::SLG_队列_全量刷新 push{.Own = std::vector<FormationHeaderInfo>{},
                                 .Personal = std::vector<FormationHeaderInfo>{},
                                 .Faction = std::vector<FormationHeaderInfo>{}};
    for (const LandMarch& march : CastleOf(player).marches) push.Own->push_back(HeaderOf(march));
    *push.Personal = AttacksOn(player);
    *push.Faction = AttacksOnFactionOf(player);
    player.Push(push);
}

void SendRegion(Player& player, LandRegion region, bool close) {
    // Regions count from 1, and a number outside the map moves to its edge: 0 becomes 1.
    region.RegionX = std::clamp<uint8_t>(region.RegionX, 1, LandVector::RegionBNumber);
    region.RegionY = std::clamp<uint8_t>(region.RegionY, 1, LandVector::RegionANumber);
    // Called for its effect: the player's castle and its neighbours have to be on the land before
    // the tiles are read.
    CastleOf(player);
    push::SLG_城外信息 push{.Region = region, .CloseDialogs = close};
    const int first_x = (region.RegionX - 1) * kColumns, first_y = (region.RegionY - 1) * kRows;
    for (int y = first_y; y < first_y + kRows; ++y) {
        for (int x = first_x; x < first_x + kColumns; ++x) {
            // Cells outside the land are left out, so a region without any land sends an empty
            // list.
            if (const LandTile* tile = TileAt(x, y)) push.Lands.push_back(InfoOf(*tile));
        }
    }
    player.Push(push);
}

void SendTile(const LandTile& tile) {
    // Goes to everyone online, whichever region they are looking at.
    for (Player* player : OnlinePlayers()) player->Push(push::SLG_地块更新{.Entry = InfoOf(tile)});
}

void SendBuilding(Player& player, const LandBuilding& building) {
    player.Push(push::SLG_建筑物更新{InfoOf(building)});
}

LandMarch& StartMarch(Player& player, FormationAction action, LandVector target, std::vector<std::string> generals,
                      int32_t soldiers) {
    LandCastle& castle = CastleOf(player);
    const LandTile* tile = TileAt(target.X, target.Y);
    Require(tile != nullptr, "那里没有可去的土地");
    // Marches count until they have unloaded, so one on its way home still takes up a place.
    Require(static_cast<int>(castle.marches.size()) < MarchPlaces(player), "出征队列已满");
    const DateTime now = DateTime::Now();
    // Whose land it goes for, who hears of it: another player's, for an attack or a look.
    const Player* holder = tile->holder ? FindPlayer(tile->holder) : nullptr;
    const bool hostile = action == FormationAction::攻击 || action == FormationAction::侦查;
    // Adding to the list may move the marches already in it, so references to them must not be
    // kept across this call. The soldiers aren't taken off the castle's number; SoldiersAtHome
    // does that sum.
    LandMarch& march = castle.marches.emplace_back(
        LandMarch{.id = NewFormationId(),
                  .action = action,
                  .generals = std::move(generals),
                  .target_x = target.X,
                  .target_y = target.Y,
                  .target_kind = tile->kind,
                  .started = now.ToIso8601(),
                  .ends = (now + std::chrono::seconds(LegSeconds(player, target))).ToIso8601(),
                  .soldiers = soldiers,
                  .target_holder = hostile && holder && holder != &player ? holder->number : 0});
    player.Push(push::SLG_出征队列_增加{HeaderOf(march)});
    // The holder was noted when the march was made, and is 0 if the action isn't hostile or the
    // land is the player's own.
    TellAttacked(march, QueueChange::Added);
    return march;
}

void FinishLeg(Player& player, LandMarch& march) {
    // Ends the leg now and moves on at once, without waiting for Tick. If it was the way home, the
    // march is erased, and the caller's reference is no longer valid.
    march.ends = DateTime::Now().ToIso8601();
    NextLeg(player, march);
}

void Recall(Player& player, LandMarch& march) {
    Require(march.status != FormationStatus::返回, "队伍已在返回途中");
    Require(march.action != FormationAction::攻击 || march.status != FormationStatus::进行中, "正在交战，不能召回");
    const DateTime now = DateTime::Now();
    const int32_t gone = SecondsBetween(Parsed(march.started), now);
    if (march.status == FormationStatus::进行中) {
        // Called back from its work, it brings what it has gathered so far, and comes the whole way home.
        const int32_t total = SecondsBetween(Parsed(march.started), Parsed(march.ends));
        LandTile* tile = TileAt(march.target_x, march.target_y);
        // The share follows the time worked: called back after 5 of 20 seconds, a march set to
        // gather 1000 brings 250. Work of no length brings 0, which also avoids a division by
        // zero.
        march.gathered = total > 0 ? static_cast<int32_t>(int64_t{march.gathered} * std::min(gone, total) / total) : 0;
        if (tile) march.gathered = TakeFrom(*tile, march.gathered);
        HeadHome(player, march);
        if (tile) SendTile(*tile);
    } else {
        // Called back on the way out, it comes back as far as it went.
        TellAttacked(march, QueueChange::Removed);
        march.status = FormationStatus::返回;
        march.started = now.ToIso8601();
        // Twelve seconds out make twelve seconds back, but at least 1 and at most 3600.
        march.ends = (now + std::chrono::seconds(std::clamp(gone, 1, 3600))).ToIso8601();
    }
    player.Push(push::SLG_出征队列_更新{HeaderOf(march)});
}

void Hold(LandTile& tile, int32_t holder) {
    // Takes the tile off a player's saved list. Residents are passed over, because their tiles are
    // given out anew in each run and not saved.
    const auto drop = [&](int32_t number) {
        Player* player = number ? FindPlayer(number) : nullptr;
        if (!player || player->account_id == 0) return;
        std::erase_if(player->State<LandCastle>().held,
                      [&](const HeldTile& held) { return held.x == tile.cell.X && held.y == tile.cell.Y; });
    };
    drop(tile.holder);
    tile.holder = holder;
    Player* player = holder ? FindPlayer(holder) : nullptr;
    if (player && player->account_id != 0 && tile.kind != SLGResourceType::城堡) {
        // Clears any entry that the new holder still has for this tile, so that it is listed once.
        drop(holder);
        // The count goes along with the tile, so ReturnHoldings can take it off the fresh stock in
        // the next run. Castles aren't listed, as they come back from the castle's own position.
        player->State<LandCastle>().held.push_back({tile.cell.X, tile.cell.Y, tile.collected});
    }
}

int32_t SoldiersAtHome(Player& player) {
    const LandCastle& castle = CastleOf(player);
    int64_t out = 0;
    for (const LandMarch& march : castle.marches) out += march.soldiers;
    // With 2000 soldiers and marches of 300 and 500 out, 1200 are at home. If more are out than
    // the castle counts, the answer is 0.
    return static_cast<int32_t>(std::clamp<int64_t>(castle.soldiers - out, 0, INT32_MAX));
}

int MarchPlaces(Player& player) {
    const LandCastle& castle = player.State<LandCastle>();
    const auto keep = std::ranges::find(castle.buildings, uint8_t{1}, &LandBuilding::id);
    // One march for each level of the building with id 1, and a single one if that building is
    // missing.
    return keep == castle.buildings.end() ? 1 : std::max<int>(1, keep->level);
}

int32_t LegSeconds(Player& player, LandVector target) {
    const LandVector home = CastleCell(player);
    const double cells = home.Distance(target);
    // A distance that isn't finite can't be turned into a number of seconds, so it gets the
    // shortest leg.
    if (!std::isfinite(cells)) return kShortestLeg;
    // 3 cells would take 6 seconds and are raised to 10, 40 cells take 80, and 2000 cells stop at
    // 3600. The cap applies before the cast, so the value fits.
    return std::max(kShortestLeg, static_cast<int32_t>(std::min(cells * kSecondsPerCell, 3600.0)));
}

}  // namespace vesk::sandbox
