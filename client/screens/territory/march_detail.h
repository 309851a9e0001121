#pragma once

#include "client/screens/territory/popup_base.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk {

/// The seconds left of a march, counted down once a second between the server's pushes.
class MarchCountdown : public BindablePart {
public:
    explicit MarchCountdown(Bindable& owner) : BindablePart(owner) {}

    Property<std::string> RemainTimeSpan{this, "RemainTimeSpan"};

    /// Takes the seconds left and shows one less, as the next second has begun.
    void Restart(int32_t remain_second) {
        remain_second_ = remain_second;
        UpdateTimeSpan();
    }
    void UpdateTimeSpan();

private:
    int32_t remain_second_ = 0;
};

/// One march: whose it is, where it goes, its generals; speeds it up, recalls it, or moves the map to either end.
class 视图_SLG_队列详情 final : public BaseViewModel<视图_SLG_队列详情, RegionClosedPopup> {
public:
    struct SLGFactionAnimalViewModel : Bindable {
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> Name{this, "Name"};
        Property<int32_t> Power{this, "Power"};
        Property<int32_t> SoldierAmount{this, "SoldierAmount"};
    };

    Property<FormationStatus> FormationStatus{this, "FormationStatus"};
    Property<std::string> FactionTitle{this, "FactionTitle"};
    Property<LandVector> OwnerLv{this, "OwnerLv"};
    Property<std::string> OwnerName{this, "OwnerName"};
    Property<std::string> OwnerFactionShortName{this, "OwnerFactionShortName"};
    Property<LandVector> TargetLv{this, "TargetLv"};
    Property<std::string> TargetName{this, "TargetName"};
    Property<std::string> TargetFactionShortName{this, "TargetFactionShortName"};
    MarchCountdown Countdown{*this};
    ObservableList<SLGFactionAnimalViewModel> AnimalList{this, "AnimalList"};

    Action 加速{this, "加速", [this] { Send(request::SLG_队列加速{.FormationId = formation_id_}); }};
    Action 召回{this, "召回", [this] { Menu(SLGMenuType::召回); }};
    Action 返回{this, "返回", [this] { Menu(SLGMenuType::返回); }};
    Action 点击起始点{this, "点击起始点",
                      [this] { NetworkFactory::Send(request::SLG_地块_按坐标查找{.Lv = OwnerLv}); }};
    Action 点击目标点{this, "点击目标点",
                      [this] { NetworkFactory::Send(request::SLG_地块_按坐标查找{.Lv = TargetLv}); }};

    /// The home screen's march list has news of a march.
    void OnFormationUpdated(const ObjectId& formationId);

private:
    void OnStart() override { StartRoutine(Ticks()); }
    void OnDestroyed() override { StopAllRoutines(); }
    void OnSLG_队列详情(const push::SLG_队列详情& push);
    Routine Ticks();
    void Menu(SLGMenuType type) { Send(request::SLG_队列_点击菜单{.FormationId = formation_id_, .Menu = type}); }
    void Send(const auto& request) {
        NetworkFactory::Send(request);
        HideNow();
    }

    ObjectId formation_id_;

    PushHandler detail_{this, &视图_SLG_队列详情::OnSLG_队列详情};
    SignalHandler<const FormationHeaderInfo&> updated_{
        this, FormationQueues::OnFormationUpdated,
        [this](const FormationHeaderInfo& record) { OnFormationUpdated(record.FormationId); }};
};

/// Speeds a march up with gold.
class 视图_SLG_队列加速 final : public BaseViewModel<视图_SLG_队列加速, StrategicPopup> {
public:
    MarchCountdown Countdown{*this};
    Action 元宝加速{this, "元宝加速",
                    [this] { NetworkFactory::Send(request::SLG_队列_元宝加速{.FormationId = formationId}); }};

    /// Followed also while hidden, so that the dialog opens with the right time.
    void OnFormationUpdated(const FormationHeaderInfo& record);

private:
    void OnStart() override { StartRoutine(Ticks()); }
    void OnDestroyed() override { StopAllRoutines(); }
    void OnSLG_队列加速(const push::SLG_队列加速& push);
    Routine Ticks();

    ObjectId formationId;

    PushHandler speed_{this, &视图_SLG_队列加速::OnSLG_队列加速};
    SignalHandler<const FormationHeaderInfo&> updated_{this, FormationQueues::OnFormationUpdated,
                                                       &视图_SLG_队列加速::OnFormationUpdated};
    /// A march that is home, or gone, has nothing left to hurry.
    SignalHandler<const ObjectId&> removed_{this, FormationQueues::OnFormationRemoved, [this](const ObjectId& id) {
                                                if (id == formationId) HideNow();
                                            }};
};

/// The seconds left of a march record, never wrapping on odd numbers from the server.
int32_t RemainSecondOf(const FormationHeaderInfo& record);

}  // namespace vesk
