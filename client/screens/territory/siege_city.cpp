/*
 * Drives the detail of one siege city: fixed data comes from the meta table, live state from
 * pushes that answer the selected tab's requests. Open leads to SetupCity, which sets `city_`, and
 * from there to the overview tab. Full list pushes rebuild their rows, while add, update and
 * delete pushes work on single rows found by id. Between pushes a one-second routine counts the
 * same rows and the city's own time down.
 */
#include "client/screens/territory/siege_city.h"

#include <algorithm>

#include "client/net/siege_connection.h"
#include "client/ui/framework/battle_state.h"
#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"
#include "client/ui/framework/view_loader.h"
#include "shared/meta/rows/models.h"
#include "shared/protocol/messages/battle.h"

namespace vesk {
namespace {

// Every attacker row shows this level, whether it comes from the full list, an added entry or an
// update.
constexpr int32_t kAttackerLevel = 80;

/// Minutes and seconds of the hour: the hours are not shown.
std::string CountdownText(int32_t seconds) {
    // Minutes wrap at the hour: 3725 seconds give 3725 / 60 = 62, then 62 % 60 = 2, with 3725 % 60
    // = 5 left, so the text is "02:05".
    return Format("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60);
}

}  // namespace

void 视图_攻城战_城池详情::OnStart() {
    StartRoutine(Countdown());
    ViewCommand = [this] { Watch(); };
}

void 视图_攻城战_城池详情::OnBattleStart(const BattleStartMessage& message) {
    ScreenBase::OnBattleStart(message);
    if (IsVisible()) View->Hide(/*instant=*/true);
}

void 视图_攻城战_城池详情::AfterBattle() {
    GraphNodeLoader::LoadNode(nodes::城池详情);
    // The node is still the graph's own, so it shows what the battle hid.
    if (View) View->Show(/*instant=*/true);
}

Routine 视图_攻城战_城池详情::Countdown() {
    for (;;) {
        co_await Seconds(1);
        TickAll();
    }
}

void 视图_攻城战_城池详情::TickAll() {
    for (const auto& row : MyList.Snapshot()) row->UpdateCountDown(true);
    for (const auto& row : AttackList.Snapshot()) row->UpdateCountDown(false);
    RefreshStatus();
}

// Static, because the screen may not exist when this starts. `Instance` is looked up only after
// the load, and still checked.
Routine 视图_攻城战_城池详情::Open(int16_t city_id) {
    // At least a frame passes before the city is set up, even when its screens exist already.
    co_await NextFrame();
    co_await UiDependencyLoader::LoadDependencyByNodeName(std::string(nodes::城池详情.graph),
                                                          std::string(nodes::城池详情.name));
    if (Instance) Instance->SetupCity(city_id);
}

void 视图_攻城战_城池详情::SetupCity(int16_t city_id) {
    // `city_` is replaced before the check, so an unknown id leaves it empty, and the requests
    // that need a city are then not sent.
    city_ = MetaTable<CityObject>::ById(city_id);
    if (!city_) return;
    CityName = city_->Name;
    AwardContent = city_->AwardContent;
    ConditionText = Format("武将战力 {0} - {1}\n防守武将 {2} 名\n每次进攻消耗粮食 {3}", city_->武将最低战力,
                           city_->武将最高战力, city_->防守方武将数量, city_->进攻消耗粮食);
    // A screen already showing gets no new show event, so the overview is selected here; a hidden
    // one is loaded, and OnShowStart makes the same selection. Both need `city_` set first.
    if (IsVisible()) {
        SelectTab(EnumName(CityDetailPageTab::城池概况));
    } else {
        GraphNodeLoader::LoadNode(nodes::城池详情);
    }
}

void 视图_攻城战_城池详情::SelectTab(const std::string& name) {
    // A name that is no tab falls back to the overview. Tab and index change at once; the contents
    // follow when the pushes arrive.
    const CityDetailPageTab tab = ParseEnum<CityDetailPageTab>(name).value_or(CityDetailPageTab::城池概况);
    PageTab = tab;
    PageIndex = ToNumber(tab);
    switch (tab) {
        case CityDetailPageTab::城池概况:
            // The tab can be selected before a city is set; with no id to ask for, the overview
            // sends neither request.
            if (!city_) return LogDebug("城池meta为空");
            攻城战守护进程::Send(request::攻城战_进攻列表{.CityId = city_->Id});
            return 攻城战守护进程::Send(request::攻城战_城池详情{.CityId = city_->Id});
        case CityDetailPageTab::我的武将:
            return 攻城战守护进程::Send(request::攻城战_我的武将{});
        case CityDetailPageTab::战报:
            if (city_) 攻城战守护进程::Send(request::攻城战_城池战报{.CityId = city_->Id});
            return;
        case CityDetailPageTab::进攻条件:
            return;
    }
}

void 视图_攻城战_城池详情::Watch() const {
    if (city_) 攻城战守护进程::Send(request::攻城战_观战{.CityId = city_->Id});
}

void 视图_攻城战_城池详情::RefreshStatus() {
    if (CitySecond > 0) CitySecond = static_cast<int16_t>(CitySecond - 1);
    switch (*CityStatus) {
        case CityStatus::战斗中:
            RedFactionString = Format("{0}(攻击方{1}人)", *RedFactionName, *RedFactionCount);
            BlueFactionString = Format("{0}(防守方{1}人)", *BlueFactionName, *BlueFactionCount);
            CityStatusString = "战斗中";
            return;
        case CityStatus::空闲中:
            RedFactionString = "无";
            BlueFactionString = "无";
            CityStatusString = "开战倒计时:" + CountdownText(CitySecond);
            return;
    }
}

void 视图_攻城战_城池详情::On攻城战_城池详情(const push::攻城战_城池详情& push) {
    // An answer can arrive after the player has moved on to another city; taking it would put one
    // city's state under another's name.
    if (!city_ || push.CityId != city_->Id) return;
    CityStatus = push.Status;
    CitySecond = push.Second;
    CityAward = push.CityAward;
    BlueFactionName = push.BlueFactionName;
    BlueFactionCount = push.BlueFactionCount;
    RedFactionName = push.RedFactionName;
    RedFactionCount = push.RedFactionCount;
    RefreshStatus();
}

void 视图_攻城战_城池详情::On攻城战_我的武将(const push::攻城战_我的武将& push) {
    MyList.Rebuild([&] {
        for (const SiegeMyAnimalRecord& record : push.Animals) {
            // The size counts rows made, not records read, so records skipped for an unknown model
            // don't use up the 500.
            if (MyList.size() == kMostRows) break;
            const auto model = MetaTable<ModelObject>::ById(record.ModelId);
            if (!model) continue;
            const auto city = MetaTable<CityObject>::ById(record.CityId);
            const auto row = MyList.Emplace(record.Star, record.Power);
            row->Id = record.Id;
            row->AnimalName = record.AnimalName;
            row->Status = record.Status;
            if (city) {
                row->CityMeta = city;
                row->CityName = city->Name;
            }
            row->ModelName = model->Name;
            row->ModelMeta = model;
            row->RemainSecond = record.RemainSecond;
            row->WeaponEffectType = record.WeaponEffectType;
            // The commands run long after the push is gone, so they keep their own copy of the id
            // rather than a reference to the record.
            const ObjectId id = record.Id;
            row->AttackCommand = [this, id] {
                // Attacks the city shown at the moment of the click, as `city_` is read then and
                // not when the row is made.
                if (city_) 攻城战守护进程::Send(request::攻城战_进攻{.CityId = city_->Id, .AnimalId = id});
            };
            row->CancelCommand = [id] { 攻城战守护进程::Send(request::攻城战_撤退{.AnimalId = id}); };
            row->ViewCommand = [this] { Watch(); };
            row->SpeedUpCommand = [id] { 攻城战守护进程::Send(request::攻城战_加速{.AnimalId = id}); };
            row->UpdateCountDown(true);
        }
    });
}

void 视图_攻城战_城池详情::On攻城战_我的武将_更新(const push::攻城战_我的武将_更新& push) {
    if (!push.Id) return;
    const auto row = MyList.Find([&](const AttackMemberViewModel& member) { return *member.Id == *push.Id; });
    if (!row) return;
    row->Status = push.Status;
    if (push.Status == CityAnimalStatus::空闲中) return;
    if (const auto city = MetaTable<CityObject>::ById(push.CityId)) {
        row->CityMeta = city;
        row->CityName = city->Name;
    }
    row->RemainSecond = push.RemainSecond;
    row->UpdateCountDown(true);
}

void 视图_攻城战_城池详情::On攻城战_进攻列表(const push::攻城战_进攻列表& push) {
    AttackList.Rebuild([&] {
        for (const SiegeAttackerRecord& record : push.Attackers) {
            if (AttackList.size() == kMostRows) break;
            const auto model = MetaTable<ModelObject>::ById(record.ModelId);
            if (!model) continue;
            const auto row = AttackList.Emplace(record.Star, record.Power);
            row->ModelName = model->Name;
            row->AnimalName = record.AnimalName;
            row->OwnerName = record.OwnerName;
            row->FactionName = record.FactionName;
            row->Level = kAttackerLevel;
            row->Id = record.Id;
            row->Status = record.Status;
            row->RemainSecond = record.RemainSecond;
            row->WeaponEffectType = record.WeaponEffectType;
            row->UpdateCountDown(false);
        }
    });
}

void 视图_攻城战_城池详情::On攻城战_进攻列表_添加(const push::攻城战_进攻列表_添加& push) {
    if (!push.Id || AttackList.size() >= kMostRows) return;
    const auto model = MetaTable<ModelObject>::ById(push.ModelId);
    if (!model) return;
    // The pushed star, not the star 1 that older clients showed for every added general.
    const auto row = std::make_shared<AttackMemberViewModel>(push.Star, push.Power);
    row->ModelName = model->Name;
    row->AnimalName = push.AnimalName;
    row->OwnerName = push.OwnerName;
    row->FactionName = push.FactionName;
    row->Level = kAttackerLevel;
    row->Id = *push.Id;
    row->Status = push.Status;
    row->RemainSecond = push.RemainSecond;
    AttackList.Add(row);
    row->UpdateCountDown(false);
}

// Replaces the row instead of editing it, because star and power are given at construction and the
// push may also move it to another place. The names are carried over from the old row, which `old`
// still holds after its removal.
void 视图_攻城战_城池详情::On攻城战_进攻列表_更新(const push::攻城战_进攻列表_更新& push) {
    if (!push.Id) return;
    const auto old = AttackList.Find([&](const AttackMemberViewModel& member) { return *member.Id == *push.Id; });
    if (!old) return;
    AttackList.Remove(*old);
    const auto model = MetaTable<ModelObject>::ById(push.ModelId);
    // By now the old row is gone, so an update to an unknown model takes the attacker off the
    // list.
    if (!model) return;
    const auto row = std::make_shared<AttackMemberViewModel>(push.Star, push.Power);
    row->ModelName = model->Name;
    row->AnimalName = *old->AnimalName;
    row->OwnerName = *old->OwnerName;
    row->FactionName = *old->FactionName;
    row->Level = kAttackerLevel;
    row->Id = *push.Id;
    row->Status = push.Status;
    row->RemainSecond = push.RemainSecond;
    // A position past either end of what is left puts the row at that end.
    const auto index = std::clamp<int64_t>(push.Index, 0, static_cast<int64_t>(AttackList.size()));
    // The size is the one after the removal. Of 10 rows 9 are left: Index 20 becomes 9 and goes to
    // the end, Index -3 becomes 0 and goes to the front.
    AttackList.Insert(static_cast<size_t>(index), row);
    row->UpdateCountDown(false);
}

void 视图_攻城战_城池详情::On攻城战_进攻列表_删除(const push::攻城战_进攻列表_删除& push) {
    if (!push.Id) return;
    const auto row = AttackList.Find([&](const AttackMemberViewModel& member) { return *member.Id == *push.Id; });
    if (row) AttackList.Remove(*row);
}

void 视图_攻城战_城池详情::On攻城战_城池战报(const push::攻城战_城池战报& push) {
    LogList.Rebuild([&] {
        // The log has no row limit here, unlike the lists of generals; it shows as many battles as
        // the push holds.
        for (const SiegeBattleLogRecord& record : push.Logs) {
            const auto row = LogList.Emplace();
            row->BattleId = record.BattleId;
            row->Content = record.Content;
            const ObjectId battle = record.BattleId;
            row->ClickCommand = [battle] { 攻城战守护进程::Send(request::战斗_战斗录像{.Id = battle}); };
        }
    });
}

}  // namespace vesk
