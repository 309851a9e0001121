/*
 * Keeps the home's page state, stock and building timers in step with the server, and passes page
 * choices on to the grid, the reports and the court. A castle push rebuilds the building rows and
 * a building push updates one of them; both go through Apply, which restarts the row's timer. Once
 * a second TickAll moves the march queues on, hands the grid its march marks and ticks the
 * buildings. A building whose time is up makes its Tick return true, and the caller then asks the
 * server for a new record.
 */
#include "client/screens/territory/land_home.h"

#include <algorithm>

#include "client/net/game_utils.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/framework/screen_requests.h"
#include "client/ui/framework/screens.h"

namespace vesk {
namespace {

/// The layout's pages: the castle, the grid, the reports, the court (the court's tabs share one page).
int32_t PageOf(SLGPageTab tab) {
    // Tabs 0 to 2 keep their number and the court's tabs, 3 to 6, all become 3. This relies on the
    // court's tabs being last in the enum.
    return std::min<int32_t>(ToNumber(tab), 3);
}

}  // namespace

视图_攻城战_SLG::BuildingItemViewModel::BuildingItemViewModel(MetaRow<SLGBuildingObject> meta) : Meta(std::move(meta)) {
    Name = Meta->Name;
    Sprite = Meta->Sprite;
}

void 视图_攻城战_SLG::BuildingItemViewModel::Apply(const BuildingInfo& info) {
    WorkingStatus = info.WorkingStatus;
    RemainSecond = info.UpgradeTotalSecond;
    Level = info.Level;
    // The sum is made as an int and capped, so level 255 gives 255 as the next level instead of
    // wrapping to 0.
    NextLevel = static_cast<uint8_t>(std::min(int{info.Level} + 1, 255));
    LevelText = Format("Lv.{0}", info.Level);
    StatusText = EnumName(info.WorkingStatus);
    IsWorking = info.WorkingStatus == SLGWorkingStatus::升级中 || info.WorkingStatus == SLGWorkingStatus::生产中;
    // A record without time left shows none, rather than what the row showed before.
    RemainTimeSpan = GameUtils::SecondFormat(RemainSecond);
    // A record with 10 seconds shows 9 after this tick. One that is still working with 0 left
    // makes Tick return true, so the server is asked right away and not a second later.
    if (Tick()) NetworkFactory::Send(request::SLG_请求刷新建筑物{.BuildingId = Meta->BuildingId});
}

// The tick that goes from 1 to 0 still returns false; the next one returns true. It stays true on
// later ticks while the status is 升级中 or 生产中, so the request repeats until a push brings a new
// state. An idle building at 0 returns false.
bool 视图_攻城战_SLG::BuildingItemViewModel::Tick() {
    if (RemainSecond >= 1) {
        --RemainSecond;
        RemainTimeSpan = GameUtils::SecondFormat(RemainSecond);
        return false;
    }
    return WorkingStatus == SLGWorkingStatus::升级中 || WorkingStatus == SLGWorkingStatus::生产中;
}

void 视图_攻城战_SLG::OnStart() {
    NetworkFactory::Send(request::SLG_城内信息{});
    StartRoutine(Countdown());
    Grid.Build();
    CanViewRanking = ScreenRequests::CanOpen<open::排行榜>();
}

void 视图_攻城战_SLG::OnShowStart() {
    NetworkFactory::Send(request::SLG_城内信息{});
    // The flag is static and outlives a single showing; a false left from before would keep the
    // grid from taking swipes.
    EnableDrag = true;
}

void 视图_攻城战_SLG::OnBattleStart(const BattleStartMessage& message) {
    ScreenBase::OnBattleStart(message);
    if (IsVisible()) GraphNodeLoader::LoadNode("攻城战", "default");
}

void 视图_攻城战_SLG::AfterBattle() {
    GraphNodeLoader::LoadNode(nodes::SLG);
}

void 视图_攻城战_SLG::OpenRanking() {
    ScreenRequests::Open(open::排行榜{.Board = RankTypeCode::帮战积分榜});
}

void 视图_攻城战_SLG::SelectPage(const std::string& name) {
    const SLGPageTab tab = ParseEnum<SLGPageTab>(name).value_or(SLGPageTab::城内);
    // The grid and the court read PageTab through the callbacks they were built with, so it is set
    // before the switch calls them.
    PageTab = tab;
    PageIndex = PageOf(tab);
    // The court's index is the distance from 王城: 分配官职_帮派成员列表 gives 5 - 3 = 2. Other tabs leave it
    // as it was.
    if (tab >= SLGPageTab::王城) CourtIndex = ToNumber(tab) - ToNumber(SLGPageTab::王城);
    switch (tab) {
        case SLGPageTab::城内:
            NetworkFactory::Send(request::SLG_城内信息{});
            break;
        case SLGPageTab::城外:
            Grid.ShowCastle();
            break;
        case SLGPageTab::战报:
            NetworkFactory::Send(request::攻城战_城池列表{.Kind = 1});
            OnReportsTab.Raise();
            break;
        case SLGPageTab::王城:
            Court.Request王城();
            break;
        case SLGPageTab::历届国王:
            Court.Request历届国王();
            break;
        case SLGPageTab::分配官职_帮派成员列表:
            Court.RequestCandidates(0);
            break;
        case SLGPageTab::分配官职_全服前50:
            Court.RequestCandidates(1);
            break;
    }
}

void 视图_攻城战_SLG::SelectQueue(const std::string& name) {
    FormationPageTab = ParseEnum<SLGFormationPageTab>(name).value_or(SLGFormationPageTab::个人);
    FormationPageIndex = ToNumber(*FormationPageTab);
}

void 视图_攻城战_SLG::OnSLG_城内信息(const push::SLG_城内信息& push) {
    masterLv = push.Castle;
    // The grid holds the castle's cell as well, so both are written together.
    Grid.masterLv = push.Castle;
    BuildingList.Rebuild([&] {
        for (const BuildingInfo& info : push.Buildings) {
            // Static data is looked up by building and level together; a pair that has none gets
            // no row.
            const auto meta = SLGBuildingObject::Find(info.BuildingId, info.Level);
            if (!meta) continue;
            const auto row = BuildingList.Emplace(meta);
            // The command lives inside the row, so a reference to the row is enough and makes no
            // ownership cycle.
            row->ClickCommand = [this, &row = *row] { OnClickBuilding(row); };
            row->Apply(info);
        }
        // Rows follow the static OrderId, whatever order the push came in.
        BuildingList.Sort([](const BuildingItemViewModel& a, const BuildingItemViewModel& b) {
            return a.Meta->OrderId < b.Meta->OrderId;
        });
    });
}

void 视图_攻城战_SLG::OnSLG_建筑物更新(const push::SLG_建筑物更新& push) {
    const auto row = BuildingList.Find(
        [&](const BuildingItemViewModel& building) { return building.Meta->BuildingId == push.BuildingId; });
    // An update for a building that is not listed is dropped; rows are added by the castle push.
    if (row) row->Apply(push);
}

void 视图_攻城战_SLG::货币_更新(const push::货币_更新& push) {
    // Crystal travels as a wider number than the others; the stock shows what an int32 holds.
    const auto small = [](int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    };
    WoodValue = push.木材;
    IronValue = push.铁矿;
    MineValue = push.矿石;
    GrainValue = push.粮食;
    SoldierValue = push.士兵;
    // Only the number used for comparing costs is clamped: 3000000000 becomes 2147483647 here,
    // while the text below shows the full amount.
    CrystalValue = small(push.水晶);
    Wood = Format("{0}", push.木材);
    Iron = Format("{0}", push.铁矿);
    Mine = Format("{0}", push.矿石);
    Grain = Format("{0}", push.粮食);
    Soldier = Format("{0}", push.士兵);
    Crystal = Format("{0}", push.水晶);
}

void 视图_攻城战_SLG::OnClickBuilding(const BuildingItemViewModel& row) {
    LogDebug("你点击了{0}", *row.Name);
    NetworkFactory::Send(request::SLG_建筑物详情{.BuildingId = row.Meta->BuildingId});
}

void 视图_攻城战_SLG::TickAll() {
    // The queues move first, so the marks built below carry this second's progress.
    Queues.Tick();
    // The marches still out are drawn on the tiles they are bound for; one on its way home is no more there.
    std::vector<MarchMark> marks;
    for (const auto& march : Queues.FormationList.Snapshot()) {
        if (*march->CanReturn) marks.push_back({*march->Target, *march->Title, *march->ProgressBar});
    }
    // The whole set is handed over every second, even when it is empty.
    Grid.ShowMarches(marks);
    for (const auto& row : BuildingList.Snapshot()) {
        if (row->Tick()) NetworkFactory::Send(request::SLG_请求刷新建筑物{.BuildingId = row->Meta->BuildingId});
    }
}

Routine 视图_攻城战_SLG::Countdown() {
    for (;;) {
        co_await Seconds(1);
        TickAll();
    }
}

}  // namespace vesk
