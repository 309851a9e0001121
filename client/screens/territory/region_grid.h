#pragma once

#include <functional>

#include "client/ui/screen.h"
#include "shared/codes/territory_codes.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

/// One tile of the shown region.
struct LandItemViewModel : Bindable {
    Property<LandVector> Lv{this, "Lv"};
    Property<SLGResourceType> ResourceType{this, "ResourceType"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<std::string> MasterName{this, "MasterName"};
    Property<bool> IsMaster{this, "IsMaster"};
    Property<uint8_t> Level{this, "Level"};
    Property<SLGLandBattleStatus> BattleStatus{this, "BattleStatus"};
    Property<std::string> FactionShortName{this, "FactionShortName"};
    Property<bool> ShowFriendFlag{this, "ShowFriendFlag"}, ShowEnemyFlag{this, "ShowEnemyFlag"};
    /// "Lv.3", and "X:12,Y:7" for the corner.
    Property<std::string> LevelText{this, "LevelText"}, CellText{this, "CellText"};
    /// Its holder, or else what it bears; nothing for empty plain.
    Property<std::string> Caption{this, "Caption"};
    /// Its level, and the holder's faction and whether it is fought over.
    Property<std::string> Badge{this, "Badge"};
    /// Held by another player, of whatever faction.
    Property<bool> HeldByOther{this, "HeldByOther"};
    /// The player's own march out to it or at work there, and how far along it is (0 to 1); empty for none.
    Property<std::string> MarchTitle{this, "MarchTitle"};
    Property<float> MarchProgress{this, "MarchProgress"};
    Command ClickCommand{this, "ClickCommand"};

    void Reset();
    void Apply(const LandInfo& info);
    void Show(LandVector cell);
};

/// A march of the player's as the grid draws it on its target.
struct MarchMark {
    std::string cell;
    std::string title;
    float progress = 0;
};

/// A cell as the march setup lists it; a tap shows the cell's region.
struct LandVectorViewModel : Bindable {
    LandVectorViewModel();

    Property<std::string> Name{this, "Name"};
    Property<int32_t> Level{this, "Level"};
    Property<std::string> FactionShortName{this, "FactionShortName"};
    Property<LandVector> Lv{this, "Lv"};
    Property<bool> IsFriend{this, "IsFriend"};
    Command ClickCommand{this, "ClickCommand"};
};

/// The home's region grid: 5 by 4 tiles of one region at a time, moved by four swipes.
class RegionGrid final : public ScreenPart {
public:
    static constexpr size_t kTiles = size_t{LandVector::ColumnInRegion} * LandVector::RowInRegion;

    /// `may_swipe` tells whether the grid's page is shown and no dialog covers it.
    RegionGrid(ScreenBase& screen, std::function<bool()> may_swipe);

    ObservableList<LandItemViewModel> CityList{this, "CityList"};
    /// Marks each tile that one of these marches is bound for or works; the others lose their mark.
    void ShowMarches(const std::vector<MarchMark>& marches);
    Property<LandRegion> CurrentLandRegion{this, "CurrentLandRegion", LandRegion{1, 1}};
    /// The region's name, such as C17.
    Property<std::string> RegionName{this, "RegionName"};
    Action 向上滑动{this, "向上滑动", [this] { Swipe(0, -1); }};
    Action 向下滑动{this, "向下滑动", [this] { Swipe(0, 1); }};
    Action 向左滑动{this, "向左滑动", [this] { Swipe(1, 0); }};
    Action 向右滑动{this, "向右滑动", [this] { Swipe(-1, 0); }};

    /// The castle's cell, from the castle push and a move: the grid's page opens on its region.
    LandVector masterLv;

    /// Makes the twenty tile rows; the screen calls it as it starts.
    void Build();
    void 更新区域(LandRegion region, bool send_request);
    /// Shows and asks for the castle's region.
    void ShowCastle();

private:
    void Swipe(int columns, int rows);
    void OnSLG_城外信息(const push::SLG_城外信息& push);
    void OnSLG_地块更新(const push::SLG_地块更新& push);
    LandItemViewModel* RowOf(const LandVector& cell) const;

    std::function<bool()> may_swipe_;
    PushHandler region_{Screen(), [this](const push::SLG_城外信息& push) { OnSLG_城外信息(push); }};
    PushHandler tile_{Screen(), [this](const push::SLG_地块更新& push) { OnSLG_地块更新(push); }};
    PushHandler moved_{Screen(), [this](const push::SLG_主城迁移成功& push) { masterLv = push.Castle; }};
};

}  // namespace vesk
