/*
 * Runs the siege home screen, where one page lists cities and the other is the royal court.
 * SelectTab sets the page indices and sends the matching request; the list push then rebuilds the
 * rows from static city data and the pushed records, and update pushes refresh rows already there
 * through the same Apply. A one-second routine advances each row's holding time between pushes.
 * The row commands lead to the city detail, the reward request and the power ranking.
 */
#include "client/screens/territory/siege_home.h"

#include "client/net/game_manager.h"
#include "client/net/game_utils.h"
#include "client/net/siege_connection.h"
#include "client/screens/territory/siege_city.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/framework/screen_requests.h"
#include "client/ui/notices/toast.h"
#include "foundation/text/rich_text.h"

namespace vesk {
namespace {

// The last second of a day, 24 * 3600 - 1, and the highest count still formatted as a time.
constexpr int32_t kFullDay = 86399;

/// The province that a tab asks for; its byte is the province's group code, not the tab's place.
std::optional<CityGroupTypeCode> ProvinceOf(CityPageTab tab) {
    switch (tab) {
        case CityPageTab::凉州:
            return CityGroupTypeCode::凉州;
        case CityPageTab::扬州:
            return CityGroupTypeCode::扬州;
        case CityPageTab::益州:
            return CityGroupTypeCode::益州;
        case CityPageTab::冀州:
            return CityGroupTypeCode::冀州;
        case CityPageTab::豫州:
            return CityGroupTypeCode::豫州;
        default:
            return std::nullopt;
    }
}

/// A power bound as the row shows it: in 万 from ten thousand up, else as it is, so that a low bound doesn't read 0万.
std::string PowerBoundText(int32_t power) {
    return power >= 10000 ? Format("{0}万", power / 10000) : Format("{0}", power);
}

std::string ServerNameOf(const std::string& pushed) {
    return pushed.empty() ? "无人占领" : pushed;
}

}  // namespace

视图_攻城战_首页::CityItemViewModel::CityItemViewModel(MetaRow<CityObject> meta) : Meta(std::move(meta)) {
    Name = Meta->Name;
    Category = Meta->Category;
    Sprite = Meta->Icon;
    AwardContent = Meta->AwardContent;
    PowerMin = Meta->武将最低战力 / 10000;
    PowerMax = Meta->武将最高战力 / 10000;
    // With bounds of 9500 and 25000 the text reads "需战力 9500 - 2万": the lower stays as it is, and
    // 25000 / 10000 drops its remainder. PowerMin and PowerMax are then 0 and 2.
    PowerText = Format("需战力 {0} - {1}", PowerBoundText(Meta->武将最低战力), PowerBoundText(Meta->武将最高战力));
    StaySecond = GameUtils::SecondFormat(0);
}

// Used for full records and for updates alike. The two scores are not taken here, so an update
// leaves them as the list push set them.
void 视图_攻城战_首页::CityItemViewModel::Apply(const SiegeCityRecord& record) {
    CityAward = record.CityAward;
    ServerName = ServerNameOf(record.ServerName);
    MasterName = record.MasterName;
    CityStatus = record.Status;
    InBattle = record.Status == CityStatus::战斗中;
    IsMaster = record.MasterNumber == *HeroIdentity::PlayerId;
    FactionNationType = record.FactionNationType;
}

void 视图_攻城战_首页::CityItemViewModel::Tick() {
    if (StaySecondValue > kFullDay) return;
    if (MasterName->empty()) {
        StaySecondValue = 0;
        StaySecond = GameUtils::SecondFormat(0);
        return;
    }
    // At 86399 this step gives 86400, the text becomes "24:00:00", and from then on the check at
    // the top leaves the row alone.
    ++StaySecondValue;
    StaySecond = StaySecondValue > kFullDay ? "24:00:00" : GameUtils::SecondFormat(StaySecondValue);
}

void 视图_攻城战_首页::OnStart() {
    CanViewRanking = ScreenRequests::CanOpen<open::排行榜>();
    if (攻城战守护进程::Instance) 攻城战守护进程::Instance->StartBattle();
    StartRoutine(Countdown());
}

Routine 视图_攻城战_首页::Countdown() {
    for (;;) {
        co_await Seconds(1);
        TickAll();
    }
}

void 视图_攻城战_首页::TickAll() {
    for (const auto& row : CityList.Snapshot()) row->Tick();
}

void 视图_攻城战_首页::OnBattleStart(const BattleStartMessage& message) {
    ScreenBase::OnBattleStart(message);
    if (IsVisible()) View->Hide(/*instant=*/true);
}

void 视图_攻城战_首页::AfterBattle() {
    GraphNodeLoader::LoadNode(nodes::城池战);
    // The node is still the graph's own, so it shows what the battle hid.
    if (View) View->Show(/*instant=*/true);
}

void 视图_攻城战_首页::OpenRanking() {
    ScreenRequests::Open(open::排行榜{.Board = RankTypeCode::帮战积分榜});
}

void 视图_攻城战_首页::Swiped(const char* name) {
    视图_冒泡消息::ShowMessage(name);
}

void 视图_攻城战_首页::SelectTab(const std::string& name) {
    const CityPageTab tab = ParseEnum<CityPageTab>(name).value_or(CityPageTab::豫州);
    PageTab = tab;
    // Relies on the enum's order: every tab from 历届国王 on counts as the court's, and only 王城 is
    // named apart. A new city tab has to stand before 历届国王.
    const bool court = tab == CityPageTab::王城 || tab >= CityPageTab::历届国王;
    PageIndex = court ? 1 : 0;
    CityIndex = court ? 0 : ToNumber(tab);
    // Court places start with 王城 at 0; 历届国王 gives n - n + 1 = 1, and the tabs after it count on
    // from there. A city tab leaves the last court place as it was.
    if (court) CourtIndex = tab == CityPageTab::王城 ? 0 : ToNumber(tab) - ToNumber(CityPageTab::历届国王) + 1;
    if (const auto province = ProvinceOf(tab)) {
        攻城战守护进程::Send(request::攻城战_城池列表{.Kind = ToNumber(*province)});
        return;
    }
    switch (tab) {
        case CityPageTab::王城:
            return Court.Request王城();
        case CityPageTab::我的地盘:
            return 攻城战守护进程::Send(request::攻城战_城池列表_我的地盘{});
        case CityPageTab::历届国王:
            return Court.Request历届国王();
        case CityPageTab::分配官职_帮派成员列表:
            return Court.RequestCandidates(0);
        case CityPageTab::分配官职_全服前50:
            return Court.RequestCandidates(1);
        default:
            return;
    }
}

void 视图_攻城战_首页::OnClickCityItem(const CityItemViewModel& row) {
    视图_攻城战_城池详情::Show(row.Meta->Id);
}

void 视图_攻城战_首页::OnClickGetAward(const CityItemViewModel& row) {
    // Court hears the reward push and selects the current tab again, which asks for its data anew.
    攻城战守护进程::Send(request::攻城战_领取奖励{.CityId = row.Meta->Id});
}

void 视图_攻城战_首页::OnClickRankList(const CityItemViewModel& row) {
    // The ranking handler only adds rows, so the former city's have to go before the new request.
    PowerRankList.Clear();
    攻城战守护进程::Send(request::攻城战_获取战力排名{.CityId = row.Meta->Id});
}

void 视图_攻城战_首页::On攻城战_城池列表(const push::攻城战_城池列表& push) {
    CityList.Rebuild([&] {
        for (const SiegeCityRecord& record : push.Cities) {
            if (CityList.size() == kMostRows) break;
            const auto meta = MetaTable<CityObject>::ById(record.CityId);
            if (!meta) continue;
            const auto row = CityList.Emplace(meta);
            row->Apply(record);
            row->DynamicScore = record.DynamicScore;
            row->ExtScore = record.ExtScore;
            // The commands belong to the row, so a plain reference to it is enough; capturing a
            // shared pointer would make the row keep itself alive.
            row->ClickCommand = [this, &row = *row] { OnClickCityItem(row); };
            row->GetAwardCommand = [this, &row = *row] { OnClickGetAward(row); };
            row->RankListCommand = [this, &row = *row] { OnClickRankList(row); };
        }
    });
}

void 视图_攻城战_首页::On攻城战_城池列表_更新(const push::攻城战_城池列表_更新& push) {
    if (!MetaTable<CityObject>::ById(push.CityId)) return;
    const auto row = CityList.Find([&](const CityItemViewModel& city) { return city.Meta->Id == push.CityId; });
    if (row) row->Apply(push);
}

void 视图_攻城战_首页::On攻城战_占城武将战力排名(const push::攻城战_占城武将战力排名& push) {
    for (const SiegePowerRankRecord& record : push.Ranks) {
        if (PowerRankList.size() == kMostRows) break;
        const auto row = PowerRankList.Emplace();
        row->PlayerName = record.PlayerName;
        row->NameText = Literal(record.PlayerName);
        row->AnimalAmount = record.AnimalAmount;
        row->TotalPower = record.TotalPower;
        row->Percent = record.Percent;
        row->Score = record.Score;
    }
    // Opens the ranking even when the push brings no rows.
    ShowRankList = true;
}

}  // namespace vesk
