// What a player does on the strategic map: a tile's actions, sending and hurrying marches, the castle's buildings,
// the march reports and the searches. What gold buys is priced and confirmed before it is taken.

#include "shared/protocol/messages/land_actions.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/format.h"
#include "sandbox/core/session.h"
#include "sandbox/features/currencies.h"
#include "sandbox/features/generals.h"
#include "sandbox/features/land.h"
#include "sandbox/features/purse.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/battle.h"

namespace vesk::sandbox {
namespace {

/// Gold for each started minute that a speed-up saves.
constexpr int32_t kGoldPerMinute = 1;

bool Contains(const auto& elements, const auto& element) {
    return std::ranges::find(elements, element) != std::ranges::end(elements);
}

// The kinds that a gathering march accepts. A castle and empty plain are not among them, so MenuOf
// never offers gathering on unheld plain, March refuses it there, and the test search for free
// land skips both.
bool IsResource(SLGResourceType kind) {
    return kind == SLGResourceType::精铁 || kind == SLGResourceType::木材 || kind == SLGResourceType::粮食 ||
           kind == SLGResourceType::矿石;
}

// Null for a tile that nobody holds, and also when FindPlayer has nobody for the number. The
// callers that test only this pointer treat both cases as unheld land.
Player* HolderOf(const LandTile& tile) {
    return tile.holder ? FindPlayer(tile.holder) : nullptr;
}

/// The march of `player` that is at `tile` or on its way there.
LandMarch* MarchTo(Player& player, const LandTile& tile) {
    // A march that is coming home no longer counts, so its tile offers its ordinary menu again
    // while the army is still on the road. With several marches on one tile, the first in the
    // castle's list is the one that gets recalled or hurried.
    for (LandMarch& march : CastleOf(player).marches) {
        if (march.target_x == tile.cell.X && march.target_y == tile.cell.Y && march.status != FormationStatus::返回)
            return &march;
    }
    return nullptr;
}

// What the player may do on the tile now. The list is both shown to the client and used by
// ClickTileMenu to check the choice that comes back, so an action added here also needs its case
// there.
std::vector<SLGMenuType> MenuOf(Player& player, const LandTile& tile) {
    using enum SLGMenuType;
    // A march of one's own on its way or at work there comes first, whoever holds the tile yet.
    if (MarchTo(player, tile)) return {召回, 加速};
    const Player* holder = HolderOf(tile);
    // One's own castle can only be entered and one's own other land only gathered from. March
    // keeps to the same rule for one's own land: no attack and no scouting.
    if (holder == &player) return {tile.kind == SLGResourceType::城堡 ? 进入 : 采集};
    // Gathering is left out on another's land, even where the tile is a resource.
    if (holder) return {攻击, 侦查};
    if (IsResource(tile.kind)) return {采集, 攻击, 侦查};
    // Whatever is neither held nor a resource ends up here. The kind itself is not tested, so
    // MoveCastle checks for empty plain before it moves anything.
    return {迁城, 侦查};
}

void SendTileMenu(Player& player, const LandTile& tile) {
    player.Push(push::SLG_地块详情{
        .Land = InfoOf(tile), .Menu = MenuOf(player, tile), .MarchSecond = LegSeconds(player, tile.cell)});
}

// Marches keep their generals as text, so the id is turned into text before comparing. Every march
// in the castle's list counts, also one on its way home: a general is free again only once its
// march has left the list.
bool IsBusy(Player& player, const ObjectId& general) {
    const std::string id = general.ToString();
    return std::ranges::any_of(CastleOf(player).marches,
                               [&](const LandMarch& march) { return Contains(march.generals, id); });
}

std::string TargetName(const LandTile& tile) {
    if (const Player* holder = HolderOf(tile)) return holder->name;
    return EnumName(tile.kind);
}

// Only fills the dialog and changes nothing: no general or soldier is reserved here. March checks
// generals and soldiers again when the order arrives, as both may have changed while the dialog
// was open.
void SendMarchSetup(Player& player, const LandTile& tile, FormationAction action) {
    push::SLG_出征设置 push{.Target = tile.cell,
                            .MarchSecond = LegSeconds(player, tile.cell),
                            .FormationAction = action,
                            .MaxSoldier = SoldiersAtHome(player),
                            .TargetName = TargetName(tile),
                            .TargetFactionShortName = InfoOf(tile).FactionShortName};
    // Busy generals stay in the list with their flag set, so the client can show them; sending one
    // is refused in March.
    for (const OwnedGeneral& general : RosterOf(player).generals) {
        push.Generals.push_back({.Id = general.id,
                                 .AnimalTypeId = general.type,
                                 .Power = general.Power(),
                                 .Name = general.Name(),
                                 .Busy = IsBusy(player, general.id),
                                 .Level = general.level});
    }
    player.Push(push);
}

void MoveCastle(Player& player, LandTile& tile) {
    Require(!HolderOf(tile) && tile.kind == SLGResourceType::空地, "只能迁往无主的空地");
    LandCastle& castle = CastleOf(player);
    // A leg is timed between the castle and its target, so the castle stays where it is until the
    // last march is gone from the list.
    Require(castle.marches.empty(), "还有队伍在外，不能迁城");
    // The old tile has to be given up before castle.x and castle.y change, since they are what
    // finds it. It turns into unheld plain, and those looking at the land are told at once.
    if (LandTile* old = TileAt(castle.x, castle.y)) {
        old->kind = SLGResourceType::空地;
        old->holder = 0;
        SendTile(*old);
    }
    castle.x = tile.cell.X;
    castle.y = tile.cell.Y;
    // Called for its effect, as the result is dropped: this function itself writes nothing to the
    // new tile. It has to follow the new coordinates and precede SendTile, which tells others of
    // the tile as it is by then.
    CastleOf(player);
    SendTile(tile);
    player.Push(push::SLG_主城迁移成功{.Castle = tile.cell});
}

// Seconds left of the march's current leg, not of its whole journey. With 90 seconds in total and
// 30 past this gives 60; a leg that has overrun, say 95 past, gives 0 and not a negative time.
int32_t RemainOf(const LandMarch& march) {
    const FormationHeaderInfo header = HeaderOf(march);
    return std::max(0, header.TotalSecond - header.PastSecond);
}

void ClickTileMenu(Player& player, const request::SLG_点击地块菜单& request) {
    LandTile& tile = Need(TileAt(request.Lv.X, request.Lv.Y), "那里没有可去的土地");
    // The menu is worked out afresh, not taken from what was sent before. If the tile has changed
    // hands since the client opened it, a choice that no longer fits is refused here.
    const std::vector<SLGMenuType> offered = MenuOf(player, tile);
    Require(Contains(offered, request.Menu), "此处不能这样做");
    switch (request.Menu) {
        case SLGMenuType::采集:
            return SendMarchSetup(player, tile, FormationAction::采集);
        case SLGMenuType::攻击:
            return SendMarchSetup(player, tile, FormationAction::攻击);
        case SLGMenuType::侦查:
            return SendMarchSetup(player, tile, FormationAction::侦查);
        case SLGMenuType::迁城:
            return MoveCastle(player, tile);
        case SLGMenuType::进入:
            return SendCastle(player);
        case SLGMenuType::召回:
            // MenuOf offers recall and speed-up only when MarchTo finds a march, so this looks up
            // the same one again.
            return Recall(player, Need(MarchTo(player, tile), "队列已不存在"));
        case SLGMenuType::加速: {
            const LandMarch& march = Need(MarchTo(player, tile), "队列已不存在");
            return player.Push(push::SLG_队列加速{.FormationId = ObjectId::Parse(march.id).value_or(ObjectId{}),
                                                  .RemainSecond = RemainOf(march)});
        }
        // Every kind that MenuOf returns has a case above. This refuses one that is added to the
        // menu without being handled here.
        default:
            Require(false, "此处不能这样做");
    }
}

// Sends out an army. The request carries its own target and action and need not follow a menu, so
// everything the menu and the setup dialog imply is checked again. All checks come before
// StartMarch, so a refused order leaves nothing half done; StartMarch itself still refuses when no
// march place is free.
void March(Player& player, const request::SLG_出征& request) {
    const LandTile& tile = Need(TileAt(request.Target.X, request.Target.Y), "那里没有可去的土地");
    Require(request.FormationAction == FormationAction::采集 || request.FormationAction == FormationAction::侦查 ||
                request.FormationAction == FormationAction::攻击,
            "不能这样出征");
    // Scouting and attacking have no such limit on the kind of the tile; only gathering needs
    // something to gather.
    Require(request.FormationAction != FormationAction::采集 || IsResource(tile.kind), "这里没有可采集的资源");
    Require(HolderOf(tile) != &player || request.FormationAction == FormationAction::采集, "这是你自己的土地");
    // Another's land is taken by an attack first, as its menu offers; gathering there would take it unfought.
    Require(request.FormationAction != FormationAction::采集 || !HolderOf(tile) || HolderOf(tile) == &player,
            "这块土地有主，需先攻占");
    Require(!request.Generals.empty(), "请至少选择一个武将");
    Require(request.Generals.size() <= 5, "武将太多了");
    std::vector<std::string> generals;
    const Roster& roster = RosterOf(player);
    // Ids are matched against the player's own roster, so another character's general can't be
    // sent. The ids are collected as text, the form in which a march keeps them and IsBusy
    // compares them.
    for (const ObjectId& id : request.Generals) {
        Require(std::ranges::any_of(roster.generals, [&](const OwnedGeneral& general) { return general.id == id; }),
                "没有这个武将");
        Require(!IsBusy(player, id), "武将已在出征中");
        // A general named twice in one request would pass the busy check both times, because the
        // march that would make it busy does not exist yet.
        Require(!Contains(generals, id.ToString()), "武将重复");
        generals.push_back(id.ToString());
    }
    Require(request.Soldiers > 0, "请带上士兵");
    // Soldiers already on marches are not at home: a castle with 800 soldiers and 500 of them out
    // can send 300 at most. This is the same figure that the setup dialog gave as its maximum.
    Require(request.Soldiers <= SoldiersAtHome(player), "士兵不足");
    StartMarch(player, request.FormationAction, tile.cell, std::move(generals), request.Soldiers);
}

/// One's own march, or one on one's land or faction's: whoever sent it, from where, with whom.
void SendMarchDetail(Player& player, const ObjectId& id) {
    // One's own marches are looked through first, with the player as the owner. Only when none has
    // the id does FindAttack replace both the march and its owner.
    SeenAttack seen{FindMarch(player, id), &player};
    if (!seen.march) seen = FindAttack(player, id);
    const LandMarch& march = Need(seen.march, "队列已不存在");
    FormationFullInfo info;
    // Fills just the header part of the full info; the fields that the full info adds are set one
    // by one below.
    static_cast<FormationHeaderInfo&>(info) = HeaderOf(march);
    info.OwnerName = seen.owner ? seen.owner->name : kRaidersName;
    // Robots have no owner and so no castle to set out from; their march gives its target's cell
    // as its origin. The home tile below is then null, and the faction name stays unset.
    info.OwnerVector = seen.owner ? CastleCell(*seen.owner) : LandVector(march.target_x, march.target_y);
    if (const LandTile* home = seen.owner ? TileAt(info.OwnerVector.X, info.OwnerVector.Y) : nullptr)
        info.OwnerFactionShortName = InfoOf(*home).FactionShortName;
    if (const LandTile* tile = TileAt(march.target_x, march.target_y)) {
        info.TargetName = TargetName(*tile);
        info.TargetFactionShortName = InfoOf(*tile).FactionShortName;
    }
    info.TotalSoldierAmount = march.soldiers;
    push::SLG_队列详情 push{.Formation = info};
    // For a robots' march the loop runs over an empty list, so no generals are shown. Otherwise
    // the generals come in the order of the owner's roster, not in the order the march names them.
    for (const OwnedGeneral& general : seen.owner ? RosterOf(*seen.owner).generals : std::vector<OwnedGeneral>{}) {
        if (!Contains(march.generals, general.id.ToString())) continue;
        push.Generals.push_back({.AnimalTypeId = general.type, .Name = general.Name(), .Power = general.Power()});
    }
    player.Push(push);
}

// Rounds up to whole minutes: 1 second costs 1 gold, 60 seconds still 1, and 61 seconds 2. Zero or
// negative time costs nothing.
int64_t GoldFor(int64_t seconds) {
    return (std::max<int64_t>(seconds, 0) + 59) / 60 * kGoldPerMinute;
}

/// Asks with the price, and takes it only once the player agrees; `act` checks again what may have changed meanwhile.
void Charge(Player& player, const std::string& title, const std::string& what, int64_t price,
            std::function<void()> act) {
    const std::string question = Format("花费{0}元宝{1}吗？\n现有{2}元宝。", price, what,
                                        BalanceOf(player, PurseItemOf(CurrencyTypeCode::元宝)));
    // Nothing is taken here: `act` does the paying when it runs. It can run long after this
    // function has returned, so the callers' lambdas hold ids and look up marches and buildings
    // again. A reference into the castle's lists could have gone stale by then.
    Confirm(player, title, question, std::move(act));
}

/// What a hurry does to the march's leg.
std::string HurriedTo(const LandMarch& march) {
    switch (march.status) {
        case FormationStatus::途中:
            return "让队伍立即抵达";
        case FormationStatus::进行中:
            return Format("让队伍立即完成{0}", EnumName(march.action));
        // The way home, the one status left besides being on the way out and being at work.
        default:
            return "让队伍立即回城";
    }
}

void HurryWithGold(Player& player, const ObjectId& id) {
    const LandMarch& march = OwnMarch(player, id);
    Require(RemainOf(march) > 0, "队伍马上就到");
    Charge(player, "元宝加速", HurriedTo(march), GoldFor(RemainOf(march)), [&player, id] {
        // While the question was open the march may have come home, been recalled or gone on to
        // its next leg, so it is looked up and its time read again.
        LandMarch& hurried = Need(FindMarch(player, id), "队列已不存在");
        const int32_t remain = RemainOf(hurried);
        Require(remain > 0, "队伍马上就到");
        // The price follows the time left now, not the one in the question: asked at 130 seconds
        // it said 3 gold, agreed to at 100 seconds it takes 2. It is paid before the leg is ended,
        // so a payment that is refused leaves the march as it was.
        PayIn(player, CurrencyTypeCode::元宝, GoldFor(remain));
        // `hurried` must not be used after this: ending the last leg can remove the march from the
        // list. What follows finds it anew by its id.
        FinishLeg(player, hurried);
        SendBalances(player);
        // The dialog follows its march to the next leg; a march that is home closes it by its row's deletion.
        if (const LandMarch* next = FindMarch(player, id))
            player.Push(push::SLG_队列加速{.FormationId = id, .RemainSecond = RemainOf(*next)});
    });
}

// The way to a building for every request in this file. It settles the building first, so callers
// see its state as of now: an upgrade whose time is up already counts as done, and finished
// production can be collected. The reference points into the castle's list and holds only while
// that list keeps its size.
LandBuilding& BuildingOf(Player& player, uint8_t id) {
    std::vector<LandBuilding>& buildings = CastleOf(player).buildings;
    const auto found = std::ranges::find(buildings, id, &LandBuilding::id);
    Require(found != buildings.end(), "没有这座建筑");
    Settle(*found);
    return *found;
}

/// The level of the castle's building that has this name; 0 when there is none.
int LevelNamed(Player& player, const std::string& name) {
    for (const LandBuilding& building : CastleOf(player).buildings) {
        // A building stores only its id and level; its name is in the row of its level.
        // Requirements name the building they need by that text, which is why the search goes
        // through the rows.
        const auto row = SLGBuildingObject::Find(building.id, building.level);
        if (row && row->Name == name) return building.level;
    }
    return 0;
}

/// Refuses an upgrade that the building can't take now: busy, at the top, short of a building's level or of
/// resources. The row of the next level.
MetaRow<SLGBuildingObject> NextLevel(Player& player, const LandBuilding& building) {
    // Changes nothing, so UpgradeNow can call it before asking the price and PayForUpgrade again
    // when paying.
    Require(building.status == SLGWorkingStatus::空闲中, "该建筑物不可升级");
    const auto next = SLGBuildingObject::Find(building.id, building.level + 1);
    Require(next != nullptr, "已是最高等级");
    // A required level of 0 or less means no requirement, and then the building's name is not
    // looked at. A required building that the castle lacks counts as level 0 and so fails the
    // check.
    if (next->RequireBuildingLevel > 0) {
        Require(LevelNamed(player, next->RequireBuilding) >= next->RequireBuildingLevel,
                Format("需要{0}达到{1}级", next->RequireBuilding, next->RequireBuildingLevel));
    }
    const LandCastle& castle = CastleOf(player);
    Require(castle.wood >= next->RequireWood && castle.grain >= next->RequireGrain && castle.ore >= next->RequireMine &&
                castle.iron >= next->RequireIron,
            "资源不足");
    return next;
}

/// Checks what the next level needs and takes the resources. The row of the next level.
MetaRow<SLGBuildingObject> PayForUpgrade(Player& player, const LandBuilding& building) {
    const auto next = NextLevel(player, building);
    LandCastle& castle = CastleOf(player);
    // All four stocks were checked in NextLevel before the first is touched, so a refused upgrade
    // takes nothing. The floor at 0 keeps a negative figure in a row from adding to the stock.
    castle.wood -= std::max(0, next->RequireWood);
    castle.grain -= std::max(0, next->RequireGrain);
    castle.ore -= std::max(0, next->RequireMine);
    castle.iron -= std::max(0, next->RequireIron);
    return next;
}

// The level does not change here. The building is marked busy with its end time, and Settle raises
// the level once that time is up.
void Upgrade(Player& player, uint8_t id) {
    LandBuilding& building = BuildingOf(player, id);
    const auto next = PayForUpgrade(player, building);
    building.status = SLGWorkingStatus::升级中;
    // At least one second, also where the row gives no duration, so the end always lies ahead when
    // it is set.
    building.ends = (DateTime::Now() + std::chrono::seconds(std::max(1, next->Duration))).ToIso8601();
    SendStock(player);
    SendBuilding(player, building);
}

void UpgradeNow(Player& player, uint8_t id) {
    // What the upgrade needs is checked before its price is asked, and again once it is accepted.
    const auto next = NextLevel(player, BuildingOf(player, id));
    // Nothing has been started yet, so the price covers the next level's whole duration: 3600
    // seconds cost 60 gold.
    Charge(player, "立即完成", Format("立即把{0}升到{1}级", next->Name, next->Level), GoldFor(next->Duration),
           [&player, id] {
               // Found again by id, which also settles it. The row is read again too, since the
               // level may have changed while the question was open, and with it the next level's
               // price.
               LandBuilding& upgraded = BuildingOf(player, id);
               const auto row = SLGBuildingObject::Find(upgraded.id, upgraded.level + 1);
               Require(row != nullptr, "已是最高等级");
               // The gold first: a purse that falls short takes no resources either.
               Require(BalanceOf(player, PurseItemOf(CurrencyTypeCode::元宝)) >= GoldFor(row->Duration), "元宝不足");
               // Runs all of NextLevel's checks again, so a building that has become busy or a
               // stock that has run short stops the upgrade before any gold is paid.
               PayForUpgrade(player, upgraded);
               PayIn(player, CurrencyTypeCode::元宝, GoldFor(row->Duration));
               // The level is raised directly. The building is idle by the check above and stays
               // so: no end time is set and Settle has no part in this.
               ++upgraded.level;
               SendStock(player);
               SendBuilding(player, upgraded);
           });
}

/// The seconds that a hurry of `seconds` (or of all) takes off the building's work, a second begun counted whole.
int64_t Saved(const LandBuilding& building, std::optional<int> seconds) {
    // An end that is empty or can't be read counts as now, which leaves nothing to save.
    const DateTime ends = DateTime::Parse(building.ends).value_or(DateTime::Now());
    const auto left = std::chrono::ceil<std::chrono::seconds>(ends - DateTime::Now()).count();
    // The time left is the upper limit and 0 the lower: a wish for 3600 seconds with 1500 left
    // gives 1500. Without a number the wish is INT32_MAX, so the time left decides. As the time is
    // rounded up, 59.2 seconds left count as 60.
    return std::clamp<int64_t>(seconds.value_or(INT32_MAX), 0, std::max<int64_t>(left, 0));
}

/// Takes `seconds` off the building's work, or all of it.
void Hurry(Player& player, uint8_t id, std::optional<int> seconds) {
    const LandBuilding& building = BuildingOf(player, id);
    // Upgrades and production both set an end time, so one check serves both kinds of work.
    Require(!building.ends.empty(), "建筑物空闲中");
    const std::string what = seconds ? "加速1小时" : "立即完成";
    Charge(player, what, what, GoldFor(Saved(building, seconds)), [&player, id, seconds] {
        LandBuilding& hurried = BuildingOf(player, id);
        Require(!hurried.ends.empty(), "建筑物空闲中");
        const int64_t saved = Saved(hurried, seconds);
        PayIn(player, CurrencyTypeCode::元宝, GoldFor(saved));
        // What is paid for to the end ends now, not a part of a second later.
        const DateTime ends = DateTime::Parse(hurried.ends).value_or(DateTime::Now()) - std::chrono::seconds(saved);
        hurried.ends = std::min(ends, DateTime::Now()).ToIso8601();
        Settle(hurried);
        SendBuilding(player, hurried);
    });
}

// Starts making a building's item. Like an upgrade, it takes the cost now and sets status and end
// time; Settle later leaves the output waiting, and Collect hands it out.
void Produce(Player& player, uint8_t id) {
    LandBuilding& building = BuildingOf(player, id);
    Require(building.status == SLGWorkingStatus::空闲中, "建筑物正忙");
    const auto row = SLGBuildingObject::Find(building.id, building.level);
    // Needs a row with an item and a time above 0. Buildings without an item are refused here;
    // some of them fill a stock through Collect instead.
    Require(row && row->Prop && row->MakePropTime > 0, "这座建筑不能生产");
    LandCastle& castle = CastleOf(player);
    Require(castle.wood >= row->MakeUseWood && castle.grain >= row->MakeUseGrain, "资源不足");
    // The cost is that of the building's current level, where an upgrade reads the row of the next
    // one.
    castle.wood -= std::max(0, row->MakeUseWood);
    castle.grain -= std::max(0, row->MakeUseGrain);
    building.status = SLGWorkingStatus::生产中;
    building.ends = (DateTime::Now() + std::chrono::seconds(row->MakePropTime)).ToIso8601();
    SendStock(player);
    SendBuilding(player, building);
}

/// The stock that a field, a lumber yard and a mine fill: an hour of their yield a level, as their rows tell it.
int32_t* HourlyStock(LandCastle& castle, const LandBuilding& building, int32_t& amount) {
    // `amount` is written only along with a stock: building 2 at level 3 gives 600 and the grain.
    // For other ids the result is null and `amount` keeps the caller's value.
    switch (building.id) {
        case 2:
            amount = 200 * building.level;
            return &castle.grain;
        case 3:
            amount = 200 * building.level;
            return &castle.wood;
        case 4:
            amount = 120 * building.level;
            return &castle.ore;
        default:
            return nullptr;
    }
}

void Collect(Player& player, uint8_t id) {
    LandBuilding& building = BuildingOf(player, id);
    // BuildingOf has just settled the building, so output whose time ran out a moment ago passes
    // this check.
    Require(building.status == SLGWorkingStatus::待领取, "没有可领取的产物");
    const auto row = SLGBuildingObject::Find(building.id, building.level);
    LandCastle& castle = CastleOf(player);
    int32_t amount = 0;
    // An item in the row comes first, at least one of it even where the row's amount is 0. Without
    // an item, the building fills its hourly stock; the sum is formed in 64 bits and stops at
    // INT32_MAX instead of overflowing. A building with neither just becomes idle.
    if (row && row->Prop) {
        GiveItem(player, row->Prop->Id, std::max(1, row->PropAmount));
    } else if (int32_t* stock = HourlyStock(castle, building, amount)) {
        *stock = static_cast<int32_t>(std::min<int64_t>(int64_t{*stock} + amount, INT32_MAX));
        SendStock(player);
    }
    // Back to idle with no end time, which is what a new upgrade or production needs. It also
    // makes a second request for the same output fail the check at the top.
    building.status = SLGWorkingStatus::空闲中;
    building.ends.clear();
    SendBuilding(player, building);
}

// The part that the list and the detail of a report share. Reports keep id and time as text; text
// that can't be read gives an empty id or a default time and does not stop the whole list from
// being sent.
SLGFormationLogInfo LogOf(const LandReport& report) {
    return {.Id = ObjectId::Parse(report.id).value_or(ObjectId{}),
            .FormationAction = report.action,
            .Win = report.win,
            .Title = report.title,
            .Content = report.content,
            .LandVector = LandVector(report.x, report.y),
            .CreatedAt = DateTime::Parse(report.created).value_or(DateTime{})};
}

void SendReports(Player& player, FormationAction action) {
    push::SLG_战报_列表 push{.FormationAction = action};
    for (const LandReport& report : CastleOf(player).reports) {
        // Reports keep their stored order, which AddReport makes newest first. An action without
        // reports still sends a push, with an empty list.
        if (report.action != action) continue;
        push.Logs.push_back(LogOf(report));
    }
    player.Push(push);
}

// Clamps the counts of players and generals before they are narrowed to 16 bits: 7 players are
// shown as 5, and 12 generals as 10. The soldier figures go through as they are.
SLGBattleLogItemInfo SideInfo(const LandSide& side) {
    return {.OwnerName = side.name,
            .LandVector = LandVector(side.x, side.y),
            .FactionShortName = side.faction,
            .PlayerAmount = static_cast<int16_t>(std::clamp(side.players, 0, 5)),
            .AnimalAmount = static_cast<int16_t>(std::clamp(side.generals, 0, 10)),
            .SoldierTotalAmount = side.soldiers,
            .SoldierEliminateAmount = side.eliminated,
            .SoldierLoseAmount = side.lost,
            .SoldierHurtAmount = side.hurt,
            .SoldierAliveAmount = side.alive,
            .GetGrain = side.grain,
            .GetWood = side.wood};
}

/// A report of a battle: its sides as the battle left them.
void SendFoughtReport(Player& player, const LandReport& report) {
    player.Push(push::SLG_战报_详情{.Log = LogOf(report),
                                    .Attacker = SideInfo(report.attacker),
                                    .Defender = SideInfo(report.defending),
                                    .BattleId = ReplayOf(player, report)});
}

// Shows one of the player's own reports in one of two ways. A report that stored both sides is
// sent as stored; for the rest, the sides are put together here from the march's own figures and
// from the tile.
void SendReport(Player& player, const ObjectId& id) {
    const std::vector<LandReport>& reports = CastleOf(player).reports;
    const auto found = std::ranges::find(reports, id.ToString(), &LandReport::id);
    Require(found != reports.end(), "战报已不存在");
    const LandReport& report = *found;
    // The attacker's name tells whether the sides were stored, as a report without them leaves it
    // empty.
    if (!report.attacker.name.empty()) return SendFoughtReport(player, report);
    const LandTile* tile = TileAt(report.x, report.y);
    const LandVector home = CastleCell(player);
    // The march's own soldiers and generals. They all come home, a twelfth of them wounded by a fight.
    const bool fought = !report.battle.empty();
    // A report with neither soldiers nor generals dates from before these were kept, so it is
    // shown with 100 soldiers and 2 generals.
    const bool kept_before = report.soldiers == 0 && report.generals == 0;
    const int32_t soldiers = kept_before ? 100 : report.soldiers;
    // Whole-number division: 100 soldiers give 8 wounded, and fewer than 12 give none. Without a
    // battle nobody is hurt.
    const int32_t lost = 0, hurt = fought ? soldiers / 12 : 0;
    SLGBattleLogItemInfo attacker{
        .OwnerId = player.Id(),
        .OwnerName = player.name,
        .LandVector = home,
        .FactionShortName = InfoOf(Need(TileAt(home.X, home.Y), "城堡不在地图上")).FactionShortName,
        .PlayerAmount = 1,
        .AnimalAmount = static_cast<int16_t>(kept_before ? 2 : std::clamp(report.generals, 0, 5)),
        .SoldierTotalAmount = soldiers,
        .SoldierEliminateAmount = fought ? 60 : 0,
        .SoldierLoseAmount = lost,
        .SoldierHurtAmount = hurt,
        .SoldierAliveAmount = soldiers - lost,
        .GetGrain = report.grain,
        .GetWood = report.wood};
    // The tile may be the player's since: its defenders were whoever held it when the march came.
    const std::string defenders = !report.defender.empty()             ? report.defender
                                  : tile && HolderOf(*tile) != &player ? TargetName(*tile)
                                                                       : "守军";
    // Such a report holds no figures for the defenders, so a fight shows the same fixed ones each
    // time, and a march without a battle shows zeros.
    SLGBattleLogItemInfo defender{.OwnerName = defenders,
                                  .LandVector = LandVector(report.x, report.y),
                                  .PlayerAmount = 0,
                                  .AnimalAmount = report.battle.empty() ? int16_t{0} : int16_t{3},
                                  .SoldierTotalAmount = report.battle.empty() ? 0 : 60,
                                  .SoldierEliminateAmount = report.battle.empty() ? 0 : 20,
                                  .SoldierLoseAmount = report.battle.empty() ? 0 : 60,
                                  .SoldierHurtAmount = 0,
                                  .SoldierAliveAmount = 0};
    player.Push(push::SLG_战报_详情{
        .Log = LogOf(report), .Attacker = attacker, .Defender = defender, .BattleId = ReplayOf(player, report)});
}

/// The tile nearest to the castle whose kind fits and that nobody holds (castles: any but one's own).
const LandTile* NearestFree(Player& player, const std::function<bool(SLGResourceType)>& fits) {
    const LandVector home = CastleCell(player);
    const LandTile* best = nullptr;
    double nearest = 0;
    // Regions count from 1 but cells from 0, so the first column of cells is (10 - 1) times the
    // region's width, and the end, 16 times that width, is exclusive. The rows work the same way.
    for (int x = (kLandFirstColumn - 1) * LandVector::ColumnInRegion; x < kLandLastColumn * LandVector::ColumnInRegion;
         ++x) {
        for (int y = (kLandFirstRow - 1) * LandVector::RowInRegion; y < kLandLastRow * LandVector::RowInRegion; ++y) {
            const LandTile* tile = TileAt(x, y);
            if (!tile || !fits(tile->kind)) continue;
            // Castles are searched although they are held, leaving out one's own. Other kinds go
            // by the holder's number itself, so a tile with a number that HolderOf can't find
            // still counts as taken.
            if (tile->kind == SLGResourceType::城堡 ? HolderOf(*tile) == &player : tile->holder != 0) continue;
            const double distance = home.Distance(tile->cell);
            // `nearest` means something only once `best` is set, hence the order of the test. At
            // equal distance the tile found first stays, the one with the lower x and then the
            // lower y.
            if (!best || distance < nearest) best = tile, nearest = distance;
        }
    }
    return best;
}

/// The region of the nearest free tile of that kind is shown.
void SearchResource(Player& player, SLGResourceType kind) {
    const LandTile& found = Need(NearestFree(player, [&](SLGResourceType tile) { return tile == kind; }),
                                 Format("附近没有{0}", EnumName(kind)));
    // The client is sent the whole region around the tile; the tile itself is not pointed out.
    SendRegion(player, found.cell.Region, /*close=*/true);
}

const Feature land_actions([] {
    OnRequest([](Player& player, const request::SLG_地块详情& request) {
        SendTileMenu(player, Need(TileAt(request.Lv.X, request.Lv.Y), "那里没有可去的土地"));
    });
    OnRequest(ClickTileMenu);
    OnRequest(March);
    OnRequest(
        [](Player& player, const request::SLG_队列详情& request) { SendMarchDetail(player, request.FormationId); });
    // Only tells the time left, for the dialog; the gold request below is the one that charges.
    // OwnMarch limits it to one's own marches.
    OnRequest([](Player& player, const request::SLG_队列加速& request) {
        const LandMarch& march = OwnMarch(player, request.FormationId);
        player.Push(push::SLG_队列加速{.FormationId = request.FormationId, .RemainSecond = RemainOf(march)});
    });
    OnRequest(
        [](Player& player, const request::SLG_队列_元宝加速& request) { HurryWithGold(player, request.FormationId); });
    OnRequest([](Player& player, const request::SLG_建筑物详情& request) {
        player.Push(push::SLG_建筑物详情{InfoOf(BuildingOf(player, request.BuildingId))});
    });
    OnRequest([](Player& player, const request::SLG_建筑物升级需求& request) {
        player.Push(push::SLG_建筑物升级需求{InfoOf(BuildingOf(player, request.BuildingId))});
    });
    OnRequest([](Player& player, const request::SLG_建筑物正常升级& request) { Upgrade(player, request.BuildingId); });
    OnRequest(
        [](Player& player, const request::SLG_建筑物立即完成升级& request) { UpgradeNow(player, request.BuildingId); });
    // The empty braces are an empty optional, which Saved reads as all of the time left.
    OnRequest(
        [](Player& player, const request::SLG_建筑物加速完成& request) { Hurry(player, request.BuildingId, {}); });
    OnRequest(
        [](Player& player, const request::SLG_建筑物加速1小时& request) { Hurry(player, request.BuildingId, 3600); });
    OnRequest([](Player& player, const request::SLG_建筑物生产& request) { Produce(player, request.BuildingId); });
    OnRequest([](Player& player, const request::SLG_建筑物领取产物& request) { Collect(player, request.BuildingId); });
    OnRequest(
        [](Player& player, const request::SLG_战报_列表& request) { SendReports(player, request.FormationAction); });
    OnRequest([](Player& player, const request::SLG_战报_详情& request) { SendReport(player, request.Id); });
    OnRequest(
        [](Player& player, const request::SLG_搜索资源& request) { SearchResource(player, request.ResourceType); });
    // For tests: the free land nearest to the castle, and what a tap on the map would open.
    OnCommand("land-near", [](Command& command) {
        // Plays as the first session of the command, which must already have a character.
        const std::vector<Session*> sessions = command.Sessions();
        Require(!sessions.empty() && sessions.front()->player, "no one is playing");
        Player& player = *sessions.front()->player;
        const LandTile& tile = Need(NearestFree(player, IsResource), "no free land");
        // The keys 1 and 2 hold the tile's x and y.
        command.result = {{1, tile.cell.X}, {2, tile.cell.Y}};
    });
    // Every march runs its course at once.
    OnCommand("land-finish", [](Player& player) {
        // Each round ends one leg of the first march; once that march is home and gone, the next
        // one moves to the front. The limit of ten legs keeps the loop finite even if a march
        // never leaves the list.
        for (int legs = 0; legs < 10 && !CastleOf(player).marches.empty(); ++legs) {
            FinishLeg(player, CastleOf(player).marches.front());
        }
    });
});

}  // namespace
}  // namespace vesk::sandbox
