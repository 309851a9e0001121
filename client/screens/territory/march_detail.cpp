/*
 * Runs two dialogs about a march, one with its details and one to hurry it, each with its own
 * countdown. The server's push fills a dialog, restarts its countdown and shows it; a routine then
 * takes off a second at a time. On news from the march queues, the detail dialog asks the server
 * again, while the hurry dialog restarts from the record it is given.
 */
#include "client/screens/territory/march_detail.h"

#include "client/net/game_utils.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"

namespace vesk {

int32_t RemainSecondOf(const FormationHeaderInfo& record) {
    // Widening first keeps the difference exact. A march past its time gives a negative result, 60
    // - 75 = -15, which the countdown shows as empty text.
    const int64_t remain = int64_t{record.TotalSecond} - record.PastSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(remain, INT32_MIN, INT32_MAX));
}

void MarchCountdown::UpdateTimeSpan() {
    // After Restart(2) the text is the time for 1, a second later the time for 0, and then empty.
    if (remain_second_ <= 0) {
        RemainTimeSpan = "";
        return;
    }
    --remain_second_;
    RemainTimeSpan = GameUtils::SecondFormat(remain_second_);
}

Routine 视图_SLG_队列详情::Ticks() {
    for (;;) {
        co_await Seconds(1);
        Countdown.UpdateTimeSpan();
    }
}

Routine 视图_SLG_队列加速::Ticks() {
    for (;;) {
        co_await Seconds(1);
        Countdown.UpdateTimeSpan();
    }
}

void 视图_SLG_队列详情::OnSLG_队列详情(const push::SLG_队列详情& push) {
    if (!push.Formation) return;
    const FormationFullInfo& march = *push.Formation;
    formation_id_ = march.FormationId;
    FormationStatus = march.FormationStatus;
    OwnerLv = march.OwnerVector;
    OwnerName = march.OwnerName;
    OwnerFactionShortName = march.OwnerFactionShortName;
    LogDebug("------ OwnerFactionShortName is {0}", march.OwnerFactionShortName);
    TargetLv = march.TargetVector;
    TargetName = march.TargetName;
    TargetFactionShortName = march.TargetFactionShortName;
    FactionTitle = EnumName(march.FormationAction) + EnumName(march.FormationStatus);
    Countdown.Restart(RemainSecondOf(march));
    // A march without its generals' list still opens, with no rows.
    const int32_t soldiers =
        push.Generals.empty()
            ? 0
            : static_cast<int32_t>(march.TotalSoldierAmount / static_cast<int64_t>(push.Generals.size()));
    AnimalList.Rebuild([&] {
        for (const MarchDetailGeneral& general : push.Generals) {
            const auto meta = MetaTable<AnimalObject>::ById(general.AnimalTypeId);
            if (!meta) continue;
            const auto row = AnimalList.Emplace();
            row->Sprite = meta->PrefabModel ? meta->PrefabModel->IconPrefab : "";
            row->Name = general.Name;
            row->Power = general.Power;
            // Each general shows an equal share, not its own count: 1000 soldiers over 3 generals
            // give 333 each and the remainder is dropped. Generals skipped above still count in
            // the division.
            row->SoldierAmount = soldiers;
        }
    });
    ShowNow();
}

void 视图_SLG_队列详情::OnFormationUpdated(const ObjectId& formationId) {
    // The answer comes back as a detail push, which shows the dialog; asking while hidden would
    // make it pop up again.
    if (formationId == formation_id_ && IsVisible())
        NetworkFactory::Send(request::SLG_队列详情{.FormationId = formation_id_});
}

void 视图_SLG_队列加速::OnSLG_队列加速(const push::SLG_队列加速& push) {
    formationId = push.FormationId;
    Countdown.Restart(push.RemainSecond);
    ShowNow();
}

void 视图_SLG_队列加速::OnFormationUpdated(const FormationHeaderInfo& record) {
    // Only the time is reset: a hidden dialog stays hidden.
    if (record.FormationId == formationId) Countdown.Restart(RemainSecondOf(record));
}

}  // namespace vesk
