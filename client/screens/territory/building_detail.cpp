/*
 * Fills the two castle building pop-ups from server pushes. The detail view opens on a full push,
 * takes smaller updates for the same building, and has a routine that lowers its clock once a
 * second. The upgrade view looks up the current and the next level and lists what the next one
 * requires beside what the castle has, read from the siege home screen.
 */
#include "client/screens/territory/building_detail.h"

#include "client/net/game_utils.h"
#include "client/screens/territory/land_home.h"
#include "client/ui/notices/toast.h"

namespace vesk {

void 视图_SLG_建筑物详情::OnSLG_建筑物详情(const push::SLG_建筑物详情& push) {
    const auto meta = SLGBuildingObject::Find(push.BuildingId, push.Level);
    // An unknown building or level changes nothing and does not open the view.
    if (!meta) return;
    meta_ = meta;
    BuildingName = meta->Name;
    Level = meta->Level;
    NextLevel = int32_t{meta->Level} + 1;
    Sprite = meta->Sprite;
    BuildingContent = meta->Desc;
    BuildingGain = meta->GainDesc;
    // Needs meta_ set above, since CanProduce reads the Prop of the new building.
    SetStatus(push.WorkingStatus);
    MakeButtonName = meta->MakePropButtonName;
    RemainSecond = push.UpgradeTotalSecond;
    LogDebug("WorkingStatus is {0}", push.UpgradeTotalSecond);
    // A building with no time left shows none, not the time of the building shown before it.
    if (RemainSecond <= 0) RemainTimeSpan = GameUtils::SecondFormat(0);
    // Shows the clock at once instead of a second later; a push of 60 starts at 59.
    Tick();
    if (View) View->Show(/*instant=*/true);
}

void 视图_SLG_建筑物详情::OnSLG_建筑物更新(const push::SLG_建筑物更新& push) {
    // Another building's news is the home screen's, not this detail's.
    if (!meta_ || push.BuildingId != meta_->BuildingId) return;
    SetStatus(push.WorkingStatus);
    RemainSecond = push.UpgradeTotalSecond;
    Level = push.Level;
    NextLevel = int32_t{push.Level} + 1;
    if (RemainSecond <= 0) RemainTimeSpan = GameUtils::SecondFormat(0);
    Tick();
}

void 视图_SLG_建筑物详情::SetStatus(SLGWorkingStatus status) {
    WorkingStatus = status;
    IsWorking = status == SLGWorkingStatus::升级中 || status == SLGWorkingStatus::生产中;
    CanProduce = status == SLGWorkingStatus::空闲中 && meta_ && meta_->Prop;
    CanCollect = status == SLGWorkingStatus::待领取;
}

void 视图_SLG_建筑物详情::Tick() {
    if (RemainSecond <= 0) return;
    --RemainSecond;
    RemainTimeSpan = GameUtils::SecondFormat(RemainSecond);
}

Routine 视图_SLG_建筑物详情::Ticks() {
    for (;;) {
        co_await Seconds(1);
        Tick();
    }
}

void 视图_SLG_建筑物升级::OnSLG_建筑物升级需求(const push::SLG_建筑物升级需求& push) {
    if (push.WorkingStatus != SLGWorkingStatus::空闲中) 视图_冒泡消息::ShowMessage("该建筑物不可升级");
    const auto meta = SLGBuildingObject::Find(push.BuildingId, push.Level);
    if (!meta) return;
    const auto next = SLGBuildingObject::Find(push.BuildingId, int{push.Level} + 1);
    // Without a row for the next level the pop-up stays as it was. Both rows are found before a
    // field changes, so the fields never mix two buildings.
    if (!next) return;
    meta_ = meta;
    next_meta_ = next;
    BuildingName = meta->Name;
    Level = meta->Level;
    NextLevel = next->Level;
    Sprite = next->Sprite;
    BuildingContent = next->Desc;
    BuildingGain = next->GainDesc;
    RemainTimeSpan = GameUtils::SecondFormat(next->Duration);

    using Home = 视图_攻城战_SLG;
    ResourceList.Rebuild([&] {
        // The required building's own level, found by its name among the castle's; none built counts as level 0.
        int32_t built = 0;
        if (Home::Instance) {
            for (const auto& row : Home::Instance->BuildingList) {
                if (row->Meta && row->Meta->Name == next->RequireBuilding) built = row->Level;
            }
        }
        // Level 3 of a required 5 reads Lv.3/Lv.5 and is unmet; the empty sprite name hides the
        // picture.
        ResourceList.Emplace(Format("Lv.{0}/Lv.{1}", built, next->RequireBuildingLevel),
                             built >= next->RequireBuildingLevel, "", next->RequireBuilding);
        const auto resource = [&](const char* name, int32_t have, int32_t need) {
            // A resource the level does not need gets no line.
            if (need <= 0) return;
            // Having 300 of 500 reads 300/500 and is unmet; the sprite name is the resource's name
            // behind a fixed prefix.
            ResourceList.Emplace(Format("{0}/{1}", have, need), have >= need, std::string("攻城战_") + name, name);
        };
        resource("木材", Home::WoodValue, next->RequireWood);
        resource("粮食", Home::GrainValue, next->RequireGrain);
        resource("矿石", Home::MineValue, next->RequireMine);
        resource("精铁", Home::IronValue, next->RequireIron);
    });
    if (View) View->Show(/*instant=*/true);
}

}  // namespace vesk
