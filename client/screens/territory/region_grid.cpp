/*
 * Shows one region of the map on a fixed set of tiles and keeps them in step with the server.
 * Build makes the rows once, and moving to another region only gives the same rows new cells. A
 * swipe or a jump to the castle moves the grid at once and asks for that region's lands. The
 * region push that brings lands moves the grid without asking again, resets the rows and applies
 * what it lists.
 */
#include "client/screens/territory/region_grid.h"

#include <algorithm>
#include <cstdlib>

#include "client/net/game_manager.h"
#include "client/world/hero/hero_manager.h"

namespace vesk {
namespace {

std::string SpriteOf(SLGResourceType kind) {
    return "攻城战_" + EnumName(kind);
}

/// Open plain wears one of five pictures, a stable pick by its place, so that the land does not repeat one picture.
std::string PlainSprite(LandVector cell) {
    // Widened to 64 bits so that neither abs nor the products can overflow. Cell 12,7 gives 84 +
    // 91 = 175, remainder 0, the picture without a suffix; 13,7 gives 182, remainder 2, so "_2".
    const int64_t pick = (std::abs(int64_t{cell.X}) * 7 + std::abs(int64_t{cell.Y}) * 13) % 5;
    return SpriteOf(SLGResourceType::空地) + (pick == 0 ? "" : "_" + std::to_string(pick));
}

/// Byte arithmetic that stops at 0 and 255 instead of wrapping: the clamp then keeps the edge.
uint8_t Step(uint8_t value, int by) {
    return static_cast<uint8_t>(std::clamp(int{value} + by, 0, 255));
}

}  // namespace

void LandItemViewModel::Reset() {
    MasterName = "空地";
    IsMaster = false;
    ResourceType = SLGResourceType::空地;
    // Lv is kept and only read here. Where the cell changes after a reset, as in Build, Show picks
    // the picture again.
    Sprite = PlainSprite(*Lv);
    BattleStatus = SLGLandBattleStatus::空闲中;
    ShowFriendFlag = false;
    ShowEnemyFlag = false;
    HeldByOther = false;
    Level = 1;
    LevelText = "";
    Caption = "";
    Badge = "";
}

void LandItemViewModel::Apply(const LandInfo& info) {
    ResourceType = info.ResourceType;
    Sprite = info.ResourceType == SLGResourceType::空地 ? PlainSprite(*Lv) : SpriteOf(info.ResourceType);
    // The empty test matters while the player's own id is empty too: land without a master would
    // otherwise match it and count as the player's.
    const bool mine = !info.MasterId.IsEmpty() && info.MasterId == *HeroIdentity::Id;
    IsMaster = mine;
    HeldByOther = !mine && !info.MasterId.IsEmpty();
    if (mine) {
        MasterName = info.ResourceType == SLGResourceType::城堡 ? "我的城堡" : "我的资源";
    } else {
        MasterName = info.MasterName;
    }
    BattleStatus = info.BattleStatus;
    FactionShortName = info.FactionShortName;
    Level = info.Level;
    // Land of no faction is settled first, so that its empty id is not compared with the player's
    // faction and shows neither flag.
    if (info.FactionId.IsEmpty()) {
        ShowFriendFlag = false;
        ShowEnemyFlag = false;
    } else if (info.FactionId == *HeroManager::FactionId) {
        ShowFriendFlag = true;
        ShowEnemyFlag = false;
    } else {
        ShowFriendFlag = false;
        ShowEnemyFlag = true;
    }
    const bool plain = info.ResourceType == SLGResourceType::空地;
    LevelText = plain ? "" : Format("Lv.{0}", info.Level);
    // The holder's name comes first, then the kind of resource, and nothing for unheld plain. It
    // reads MasterName, so it has to follow the assignment above.
    Caption = !MasterName->empty() ? *MasterName : plain ? "" : EnumName(info.ResourceType);
    // Built from the level text and flags set above. Level 3 land of faction AB that is not fought
    // over gives "Lv.3 [AB]".
    std::string badge = *LevelText;
    if ((*ShowFriendFlag || *ShowEnemyFlag) && !info.FactionShortName.empty())
        badge += " [" + info.FactionShortName + "]";
    if (info.BattleStatus != SLGLandBattleStatus::空闲中) badge += " " + EnumName(info.BattleStatus);
    Badge = badge;
}

void LandItemViewModel::Show(LandVector cell) {
    Lv = cell;
    CellText = cell.ToString();
    // Only plain has a picture that depends on its place; other kinds keep theirs.
    if (*ResourceType == SLGResourceType::空地) Sprite = PlainSprite(cell);
}

void RegionGrid::ShowMarches(const std::vector<MarchMark>& marches) {
    for (const auto& tile : CityList.Snapshot()) {
        // Matched by text, so a mark's cell must be spelled just as LandVector::ToString spells
        // it. If two marches share a target, the first in the vector is shown.
        const auto march = std::ranges::find(marches, *tile->CellText, &MarchMark::cell);
        tile->MarchTitle = march == marches.end() ? "" : march->title;
        tile->MarchProgress = march == marches.end() ? 0.0f : std::clamp(march->progress, 0.0f, 1.0f);
    }
}

LandVectorViewModel::LandVectorViewModel() {
    ClickCommand = [this] { NetworkFactory::Send(request::SLG_地块_按坐标查找{.Lv = *Lv}); };
}

RegionGrid::RegionGrid(ScreenBase& screen, std::function<bool()> may_swipe)
    : ScreenPart(screen), may_swipe_(std::move(may_swipe)) {
    RegionName = CurrentLandRegion->ToString();
}

void RegionGrid::Build() {
    CityList.Rebuild([&] {
        for (size_t i = 0; i < kTiles; ++i) {
            const auto row = CityList.Emplace();
            row->Reset();
            // Lv is read at the tap, not when the row is made, so a row reused for another region
            // asks about the cell it shows now.
            row->ClickCommand = [&row = *row] { NetworkFactory::Send(request::SLG_地块详情{.Lv = *row.Lv}); };
        }
    });
    更新区域(*CurrentLandRegion, false);
}

void RegionGrid::更新区域(LandRegion region, bool send_request) {
    // Regions count from 1. Step can hand over 0 at the low edge, which becomes 1 here.
    region.RegionX = std::clamp<uint8_t>(region.RegionX, 1, LandVector::RegionBNumber);
    region.RegionY = std::clamp<uint8_t>(region.RegionY, 1, LandVector::RegionANumber);
    CurrentLandRegion = region;
    RegionName = region.ToString();
    constexpr int kColumns = LandVector::ColumnInRegion, kRows = LandVector::RowInRegion;
    for (size_t i = 0; i < CityList.size(); ++i) {
        // Tiles run along x, while y falls from one row to the next. With 5 columns and 4 rows,
        // region 2,1 starts at x 5, y 3, and tile 7 is x 7, y 2.
        const int x = kColumns * (region.RegionX - 1) + static_cast<int>(i % kColumns);
        const int y = kRows * region.RegionY - 1 - static_cast<int>(i / kColumns);
        CityList[i]->Show(LandVector(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    }
    if (send_request) NetworkFactory::Send(request::SLG_城外信息{.Region = region});
}

void RegionGrid::ShowCastle() {
    更新区域(masterLv.Region, true);
}

void RegionGrid::Swipe(int columns, int rows) {
    if (!may_swipe_()) return;
    const LandRegion now = *CurrentLandRegion;
    更新区域({Step(now.RegionX, columns), Step(now.RegionY, rows)}, true);
}

LandItemViewModel* RegionGrid::RowOf(const LandVector& cell) const {
    const auto row =
        CityList.Find([&](const LandItemViewModel& tile) { return tile.Lv->X == cell.X && tile.Lv->Y == cell.Y; });
    // Null when the cell is not among the shown tiles; both push handlers then skip that land.
    return row.get();
}

void RegionGrid::OnSLG_城外信息(const push::SLG_城外信息& push) {
    // The cells have to move first: Reset picks pictures by them and RowOf searches by them. Lands
    // that the push doesn't list stay as Reset left them, open plain.
    更新区域(push.Region, false);
    for (const auto& row : CityList) row->Reset();
    for (const LandInfo& info : push.Lands) {
        if (LandItemViewModel* row = RowOf(info.Lv)) row->Apply(info);
    }
}

void RegionGrid::OnSLG_地块更新(const push::SLG_地块更新& push) {
    LogDebug("收到了地块更新");
    if (!push.Entry) return;
    if (LandItemViewModel* row = RowOf(push.Entry->Lv)) row->Apply(*push.Entry);
}

}  // namespace vesk
