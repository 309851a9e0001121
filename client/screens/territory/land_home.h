#pragma once

#include "client/screens/territory/formation_queues.h"
#include "client/screens/territory/region_grid.h"
#include "client/screens/territory/royal_court.h"
#include "client/ui/screen.h"
#include "shared/codes/territory_codes.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/currency.h"
#include "shared/protocol/messages/land.h"

namespace vesk {

// clang-format off
/// The home's page tabs.
VESK_ENUM(SLGPageTab, uint8_t,
    城内 = 0,
    城外 = 1,
    战报 = 2,
    王城 = 3,
    历届国王 = 4,
    分配官职_帮派成员列表 = 5,
    分配官职_全服前50 = 6);
// clang-format on

/// The strategic map's home: the castle and its buildings, the region grid, the royal court, the stock and the march
/// queues, on page tabs. Its rows count their timers down once a second between pushes.
class 视图_攻城战_SLG final : public BaseViewModel<视图_攻城战_SLG> {
public:
    /// One building of the castle.
    struct BuildingItemViewModel : Bindable {
        explicit BuildingItemViewModel(MetaRow<SLGBuildingObject> meta);

        MetaRow<SLGBuildingObject> Meta;
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<SLGWorkingStatus> WorkingStatus{this, "WorkingStatus"};
        Property<uint8_t> Level{this, "Level"};
        Property<uint8_t> NextLevel{this, "NextLevel"};
        Property<std::string> RemainTimeSpan{this, "RemainTimeSpan"};
        /// Work is under way: the row shows its time.
        Property<bool> IsWorking{this, "IsWorking"};
        /// "Lv.3" and the state, for the card.
        Property<std::string> LevelText{this, "LevelText"};
        Property<std::string> StatusText{this, "StatusText"};
        Command ClickCommand{this, "ClickCommand"};
        int32_t RemainSecond = 0;

        /// Takes the record's state, then ticks once, so that it shows a second less than received.
        void Apply(const BuildingInfo& info);
        /// A second has passed; true when the work's time is up and the server should be asked again.
        bool Tick();
    };

    /// Region swipes act only while this holds: no strategic-map dialog is over the grid.
    static inline Static<bool> EnableDrag{true};
    /// The last amounts received, for the building upgrade to compare costs with.
    static inline Static<int32_t> WoodValue, IronValue, MineValue, GrainValue, SoldierValue, CrystalValue;

    Property<SLGPageTab> PageTab{this, "PageTab"};
    Property<SLGFormationPageTab> FormationPageTab{this, "FormationPageTab"};
    Property<std::string> Wood{this, "Wood"}, Iron{this, "Iron"}, Mine{this, "Mine"}, Grain{this, "Grain"},
        Soldier{this, "Soldier"}, Crystal{this, "Crystal"};
    ObservableList<BuildingItemViewModel> BuildingList{this, "BuildingList"};
    /// The page's index for the layout's pages: castle, grid, reports, court.
    Property<int32_t> PageIndex{this, "PageIndex"};
    Property<int32_t> FormationPageIndex{this, "FormationPageIndex"};
    /// Of the court's four tabs: the court, the kings before, the two lists of candidates.
    Property<int32_t> CourtIndex{this, "CourtIndex"};

    /// The reports tab was chosen: the report list shows itself.
    static inline constinit Signal<> OnReportsTab;

    RegionGrid Grid{*this, [this] { return PageTab == SLGPageTab::城外 && *EnableDrag; }};
    FormationQueues Queues{*this};
    RoyalCourtPart Court{*this, Via::Main, [this](const std::string& tab) { SelectPage(tab); },
                         [this] { return EnumName(*PageTab); }};

    Action ClickPageTab{this, "ClickPageTab", [this](const std::string& name) { SelectPage(name); }};
    Action ClickFormationPageTab{this, "ClickFormationPageTab", [this](const std::string& name) { SelectQueue(name); }};
    /// Opens the faction-war board, where the game has one.
    Action 查看排名{this, "查看排名", [] { OpenRanking(); }};
    Property<bool> CanViewRanking{this, "CanViewRanking"};

    /// The castle's cell, from the castle push and a move.
    LandVector masterLv;

    void SelectPage(const std::string& name);
    void SelectQueue(const std::string& name);
    /// The countdown's one second: marches first, then the buildings.
    void TickAll();

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnBattleStart(const BattleStartMessage& message) override;
    void AfterBattle() override;
    static void OpenRanking();
    Routine Countdown();

    void OnSLG_城内信息(const push::SLG_城内信息& push);
    void OnSLG_建筑物更新(const push::SLG_建筑物更新& push);
    void 货币_更新(const push::货币_更新& push);
    void OnClickBuilding(const BuildingItemViewModel& row);

    PushHandler castle_{this, &视图_攻城战_SLG::OnSLG_城内信息};
    PushHandler building_{this, &视图_攻城战_SLG::OnSLG_建筑物更新};
    PushHandler stock_{this, &视图_攻城战_SLG::货币_更新};
};

}  // namespace vesk
