/*
 * Fills the march dialog from the server's setup push, tracks which generals and how many soldiers
 * are picked, and sends the march. The push rebuilds the rows, the slider range and the target,
 * then shows the dialog. Taps and slider moves change the rows and realSoldier, which Confirm
 * reads back. The target and action of the last push go out unchanged with the request.
 */
#include "client/screens/territory/march_setup.h"

#include <cmath>

#include "client/net/game_utils.h"
#include "client/ui/notices/toast.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"

namespace vesk {

void 视图_SLG_出征设置::OnSLG_出征设置(const push::SLG_出征设置& push) {
    targetLv = push.Target;
    formationAction = push.FormationAction;
    AnimalList.Rebuild([&] {
        for (const MarchGeneral& general : push.Generals) {
            const auto meta = MetaTable<AnimalObject>::ById(general.AnimalTypeId);
            // A general whose type has no meta row is left out of the list, so it can't be picked
            // or sent.
            if (!meta) continue;
            const auto row = AnimalList.Emplace();
            row->Id = general.Id;
            row->Name = general.Name;
            row->Power = general.Power;
            row->Busy = general.Busy;
            row->Level = general.Level;
            row->Sprite = meta->PrefabModel ? meta->PrefabModel->IconPrefab : "";
            // A busy general gets no command here, and OnClickAnimal and Confirm both test Busy
            // again.
            if (!general.Busy) row->ClickCommand = [this, &row = *row] { OnClickAnimal(row); };
        }
    });
    SoldierBarMin = 0;
    SoldierBarMax = push.MaxSoldier;
    SoldierBar = static_cast<float>(push.MaxSoldier);
    Target->Name = push.TargetName;
    Target->Level = 10;
    Target->Lv = targetLv;
    Target->IsFriend = true;
    Target->FactionShortName = push.TargetFactionShortName;
    RemainTimeSpan = GameUtils::SecondFormat(push.MarchSecond);
    // The slider says nothing when its value stays the same, so the count to send follows the new range here.
    SliderChanged(SoldierBar);
    ShowNow();
}

void 视图_SLG_出征设置::SliderChanged(double value) {
    // Within the slider's range; a range the server sent upside down holds its lower end only.
    const double low = *SoldierBarMin;
    const double high = std::max<double>(low, *SoldierBarMax);
    // NaN passes through clamp, and casting it to int32_t is undefined, so it becomes the lower
    // end first. With a range of 0 to 500, 320.7 gives 320 and the text "320/500".
    const double floored = std::floor(std::isnan(value) ? low : std::clamp(value, low, high));
    realSoldier = static_cast<int32_t>(floored);
    SoldierSelected = std::to_string(realSoldier) + "/" + std::to_string(*SoldierBarMax);
}

void 视图_SLG_出征设置::OnClickAnimal(SLGAnimalItemViewModel& row) {
    if (row.Busy) return;
    row.Selected = !row.Selected;
}

void 视图_SLG_出征设置::Confirm() {
    ArrayList<ObjectId> ids;
    for (const auto& row : AnimalList) {
        if (row->Selected && !row->Busy) ids.push_back(row->Id);
    }
    for (const ObjectId& id : ids) LogDebug("武将:{0}", id.ToString());
    LogDebug("士兵:{0}", realSoldier);
    // With nobody picked, nothing is sent and the dialog stays open with its choices.
    if (ids.empty()) {
        视图_冒泡消息::ShowMessage("请至少选择一个武将");
        return;
    }
    NetworkFactory::Send(request::SLG_出征{
        .Target = targetLv, .FormationAction = formationAction, .Generals = std::move(ids), .Soldiers = realSoldier});
    HideNow();
}

}  // namespace vesk
