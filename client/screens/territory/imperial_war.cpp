/*
 * Turns the server's troop records into rows, sends the player's taps back as requests and runs a
 * one-second clock over the rows. The lists fed by pushes make, match and reuse rows through
 * TroopTraits, and each of those paths goes through the row's Setup. A row's commands change no
 * troop data: they send a request and leave the result to later pushes. Showing and hiding the
 * screen send the paired requests that open and close the war's home page.
 */
#include "client/screens/territory/imperial_war.h"

#include <algorithm>
#include <exception>

#include "client/net/game_utils.h"
#include "client/ui/framework/battle_state.h"
#include "foundation/text/enum.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/generals.h"

namespace vesk {

// The troops

视图_皇城争夺战::MarchItemViewModel::MarchItemViewModel(const KingBattleMarchContract& record) {
    Setup(record);
    // The commands are bound once, while Setup runs again for later records. They read Id at the
    // moment of the click, so they still act on the right troop after a refresh has put another
    // one in this row.
    ClickCommand = [this] { OnClickCommand(); };
    BackCommand = [this] { OnClickBackCommand(); };
    SpeedCommand = [this] { OnClickSpeedCommand(); };
}

// TimeStr is not written here: the next Tick that finds Second above 0 writes it from the new
// value.
void 视图_皇城争夺战::MarchItemViewModel::Setup(const KingBattleMarchContract& record) {
    Id = record.Id;
    LeaderName = record.OwnerName;
    FactionName = record.FactionName;
    Second = record.Second;
    AnimalAmount = record.AnimalAmount;
    Status = record.Status;
    IsGroup = record.IsGroup;
    TotalPower = record.TotalPower;
    Detail = Format("{0}名武将  战力 {1}", record.AnimalAmount, record.TotalPower);
}

void 视图_皇城争夺战::MarchItemViewModel::Tick() {
    // A troop that has arrived keeps its last text. From Second = 2, the first tick shows the time
    // for 1, the second shows 已抵达, and later ticks change nothing.
    if (*Second <= 0) return;
    Second = *Second - 1;
    TimeStr = *Second <= 0 ? std::string("已抵达") : GameUtils::SecondFormat(*Second);
}

void 视图_皇城争夺战::MarchItemViewModel::OnClickCommand() {
    // The panel opens at once with the name the row already has; its generals follow with the 队伍详情
    // push. The request goes out even without a screen instance.
    if (Instance) {
        Instance->显示部队详情 = true;
        Instance->部队领导名 = *LeaderName;
    }
    NetworkFactory::Send(request::皇城争夺战_队伍详情{.MarchId = *Id});
}

void 视图_皇城争夺战::MarchItemViewModel::OnClickBackCommand() {
    NetworkFactory::Send(request::皇城争夺战_撤退{.MarchId = *Id});
}

void 视图_皇城争夺战::MarchItemViewModel::OnClickSpeedCommand() {
    NetworkFactory::Send(request::皇城争夺战_加速军队{.MarchId = *Id});
}

std::shared_ptr<视图_皇城争夺战::MarchItemViewModel> 视图_皇城争夺战::MakeTroop(const KingBattleMarchContract& record) {
    return std::make_shared<MarchItemViewModel>(record);
}

视图_皇城争夺战::Troops::Traits 视图_皇城争夺战::TroopTraits() {
    return {.make = &MakeTroop,
            .apply = [](MarchItemViewModel& row, const KingBattleMarchContract& record) { row.Setup(record); },
            .row_key = [](const MarchItemViewModel& row) { return *row.Id; },
            .record_key = [](const KingBattleMarchContract& record) { return record.Id; },
            // A troop's row is held by none but its list: a refresh shows the next troop in it, from its first second.
            .refill =
                [](MarchItemViewModel& row, const KingBattleMarchContract& record) {
                    row.Setup(record);
                    row.TimeStr = "";
                }};
}

// The generals

std::shared_ptr<AttackMemberViewModel> 视图_皇城争夺战::MakeGeneral(const KingBattleAnimalContract& record) {
    const auto meta = MetaTable<AnimalObject>::ById(record.AnimalType);
    if (!meta) return nullptr;
    auto row = std::make_shared<AttackMemberViewModel>(record.Star, record.Power);
    row->Id = record.Id;
    row->ModelMeta = meta->PrefabModel;
    row->ModelName = row->ModelMeta ? row->ModelMeta->Name : std::string();
    row->AnimalName = record.Name;
    // The row is captured by reference because it owns this command: a shared_ptr in the capture
    // would be a cycle that keeps the row alive for good.
    row->SelectCommand = [&row = *row] { OnClickSelectCommand(row); };
    return row;
}

void 视图_皇城争夺战::FillGenerals(ObservableList<AttackMemberViewModel>& list,
                                   const std::vector<KingBattleAnimalContract>& records) {
    list.Rebuild([&] {
        for (const KingBattleAnimalContract& record : records) {
            // MakeGeneral gives null for a type without static data, so the list can end up
            // shorter than the records.
            if (auto row = MakeGeneral(record)) list.Add(std::move(row));
        }
    });
}

void 视图_皇城争夺战::On皇城争夺战_队伍详情(const push::皇城争夺战_队伍详情& push) {
    if (push.Generals) FillGenerals(部队武将列表, *push.Generals);
}

// The screen

void 视图_皇城争夺战::OnStart() {
    StartRoutine(TimeCountDown());
}

void 视图_皇城争夺战::OnShowStart() {
    NetworkFactory::Send(request::皇城争夺战_打开首页{});
}

void 视图_皇城争夺战::OnHideStart() {
    NetworkFactory::Send(request::皇城争夺战_关闭首页{});
}

void 视图_皇城争夺战::OnBattleStart(const BattleStartMessage& message) {
    ScreenBase::OnBattleStart(message);
    if (IsVisible()) View->Hide(/*instant=*/true);
}

void 视图_皇城争夺战::AfterBattle() {
    View->Show();
}

void 视图_皇城争夺战::SelectPage(const std::string& name) {
    // A name that is no tab falls back to 长安. PageIndex is the enum's own number, 战报 giving 2, so
    // renumbering the enum moves the layout's pages.
    const KingBattlePageTab tab = ParseEnum<KingBattlePageTab>(name).value_or(KingBattlePageTab::长安);
    PageTab = tab;
    PageIndex = ToNumber(tab);
    // Opening a tab clears its red dot. 战报 and 我的 also ask for their content; the battlefield asks
    // for nothing, as pushes keep its lists current.
    switch (tab) {
        case KingBattlePageTab::战场:
            战场红点 = false;
            break;
        case KingBattlePageTab::战报:
            NetworkFactory::Send(request::皇城争夺战_打开战报{});
            战报红点 = false;
            break;
        case KingBattlePageTab::我的:
            NetworkFactory::Send(request::皇城争夺战_打开我的武将{});
            我的部队红点 = false;
            break;
        case KingBattlePageTab::长安:
            break;
    }
}

Routine 视图_皇城争夺战::TimeCountDown() {
    for (;;) {
        co_await Seconds(1);
        try {
            // An exception ends this second's work, so the rows after the failing one miss a tick,
            // but the loop goes on.
            TickAll();
        } catch (const std::exception& error) {
            // A bad second must not stop the clock.
            LogError("皇城争夺战 计时: {0}", error.what());
        }
    }
}

void 视图_皇城争夺战::TickAll() {
    // Each feed makes its own rows, even for a troop that stands in two lists. A row shared
    // between two of these lists would lose two seconds per tick.
    for (auto* list : {&行军中列表, &等待中列表, &进攻中列表, &防守中列表, &我的部队, &集结目的地}) {
        for (const auto& row : list->Snapshot()) row->Tick();
    }
    for (const auto& row : 帮派排行.Snapshot()) row->Tick();
    更新集结时间();
}

}  // namespace vesk
