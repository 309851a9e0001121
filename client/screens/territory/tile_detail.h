#pragma once

#include "client/screens/territory/popup_base.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk {

/// A tile of the region grid: who holds it, what it yields, how far it is, and the actions the server offers on it.
class 视图_SLG_地块详情 final : public BaseViewModel<视图_SLG_地块详情, StrategicPopup> {
public:
    struct SLGMenuItemViewModel : Bindable {
        SLGMenuType MenuType{};
        Property<std::string> Sprite{this, "Sprite", "圆形深色背景"};
        Property<std::string> Name{this, "Name"};
        Property<bool> ShowName{this, "ShowName"};
        Command ClickCommand{this, "ClickCommand"};
    };

    Property<LandVector> Lv{this, "Lv"};
    Property<std::string> MasterName{this, "MasterName"};
    Property<ObjectId> MasterId{this, "MasterId"};
    Property<bool> HasMaster{this, "HasMaster"};
    Property<std::string> ShortName{this, "ShortName"};
    Property<SLGResourceType> ResourceType{this, "ResourceType"};
    Property<uint8_t> ResourceLevel{this, "ResourceLevel"};
    Property<std::string> DistanceInfo{this, "DistanceInfo"};
    Property<int32_t> RemainAmount{this, "RemainAmount"};
    Property<int32_t> CollectedAmount{this, "CollectedAmount"};
    ObservableList<SLGMenuItemViewModel> MenuList{this, "MenuList"};

    /// One step of the gathering counter, which runs 每秒更新频次 times a second.
    void Tick();

private:
    void OnStart() override { StartRoutine(Counter()); }
    void OnDestroyed() override { StopAllRoutines(); }
    void OnSLG_地块详情(const push::SLG_地块详情& push);
    void OnSLG_地块更新(const push::SLG_地块更新& push);
    void OnClickMenu(const SLGMenuItemViewModel& row);
    void Apply(const LandInfo& land, int32_t march_second);
    Routine Counter();

    int32_t 每秒更新频次 = 5;
    int32_t base_speed_ = 0, extra_speed_ = 0, total_speed_ = 0;
    float total_remain_ = 0, total_collected_ = 0, added_amount_ = 0;

    PushHandler menu_{this, &视图_SLG_地块详情::OnSLG_地块详情};
    PushHandler update_{this, &视图_SLG_地块详情::OnSLG_地块更新};
};

}  // namespace vesk
