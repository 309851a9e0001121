/*
 * Holds the state and buttons of the two castle building pop-ups, one for a building as it stands
 * and one for its next level. Push handlers fill the bound fields, and the buttons send requests
 * that carry the id of the building last accepted from a push. The upgrade button of the first
 * asks the server for the needs, and the second opens itself when they arrive, so neither view
 * calls the other.
 */
#pragma once

#include "client/screens/territory/popup_base.h"
#include "shared/meta/rows/territory.h"
#include "shared/protocol/messages/land_actions.h"

namespace vesk {

/// A building of the castle: what it is and does, its level and the time left of its work.
/// Neither building pop-up touches the region swipes.
class 视图_SLG_建筑物详情 final : public BaseViewModel<视图_SLG_建筑物详情> {
public:
    Property<std::string> BuildingName{this, "BuildingName"};
    Property<uint8_t> Level{this, "Level"};
    Property<int32_t> NextLevel{this, "NextLevel"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<std::string> BuildingContent{this, "BuildingContent"};
    Property<std::string> BuildingGain{this, "BuildingGain"};
    Property<std::string> MakeButtonName{this, "MakeButtonName"};
    // Set it through SetStatus, which also derives the three flags below; a direct write would
    // leave them stale.
    Property<SLGWorkingStatus> WorkingStatus{this, "WorkingStatus"};
    Property<std::string> RemainTimeSpan{this, "RemainTimeSpan"};
    /// Which actions its state allows: the speed-ups while it works, production where it makes something, and
    /// collecting once its output waits.
    Property<bool> IsWorking{this, "IsWorking"};
    Property<bool> CanProduce{this, "CanProduce"};
    Property<bool> CanCollect{this, "CanCollect"};

    Action 升级建筑物{this, "升级建筑物", [this] { Send<request::SLG_建筑物升级需求>(true); }};
    // The speed-ups pass false and keep the view open, so an update push for the building can
    // still show its new time here.
    Action 加速完成{this, "加速完成", [this] { Send<request::SLG_建筑物加速完成>(false); }};
    Action 加速1小时{this, "加速1小时", [this] { Send<request::SLG_建筑物加速1小时>(false); }};
    Action 开始生产{this, "开始生产", [this] { Send<request::SLG_建筑物生产>(true); }};
    Action 领取产出物品{this, "领取产出物品", [this] { Send<request::SLG_建筑物领取产物>(true); }};

    void Tick();

private:
    // The clock routine works on this object, so it starts with the view and is stopped when the
    // view is destroyed.
    void OnStart() override { StartRoutine(Ticks()); }
    void OnDestroyed() override { StopAllRoutines(); }
    void OnSLG_建筑物详情(const push::SLG_建筑物详情& push);
    void OnSLG_建筑物更新(const push::SLG_建筑物更新& push);
    void SetStatus(SLGWorkingStatus status);
    Routine Ticks();
    template <class Request>
    void Send(bool hide) {
        // Before a push has set the building there is no id to send.
        if (!meta_) return;
        NetworkFactory::Send(Request{.BuildingId = meta_->BuildingId});
        if (hide && View) View->Hide(/*instant=*/true);
    }

    // Empty until the first detail push whose row is found.
    MetaRow<SLGBuildingObject> meta_;
    // Not bound: the view shows RemainTimeSpan, which is formatted from it. At zero or less no
    // countdown runs.
    int32_t RemainSecond = 0;

    PushHandler detail_{this, &视图_SLG_建筑物详情::OnSLG_建筑物详情};
    PushHandler update_{this, &视图_SLG_建筑物详情::OnSLG_建筑物更新};
};

/// What the next level of a building needs and brings.
class 视图_SLG_建筑物升级 final : public BaseViewModel<视图_SLG_建筑物升级> {
public:
    struct ItemViewModel : Bindable {
        ItemViewModel(std::string content, bool meet, std::string sprite, std::string name)
            : Content{this, "Content", std::move(content)},
              IsMeet{this, "IsMeet", meet},
              ShowSprite{this, "ShowSprite", !sprite.empty()},
              Sprite{this, "Sprite", std::move(sprite)},
              ResourceName{this, "ResourceName", std::move(name)} {}
        Property<std::string> Content;
        Property<bool> IsMeet;
        // Must stay declared before Sprite: members initialise in this order, and Sprite's
        // initialiser moves away the string that this one tests for emptiness.
        Property<bool> ShowSprite;
        Property<std::string> Sprite;
        Property<std::string> ResourceName;
    };

    Property<std::string> BuildingName{this, "BuildingName"};
    Property<int32_t> Level{this, "Level"};
    Property<int32_t> NextLevel{this, "NextLevel"};
    Property<std::string> Sprite{this, "Sprite"};
    Property<std::string> BuildingContent{this, "BuildingContent"};
    Property<std::string> BuildingGain{this, "BuildingGain"};
    Property<std::string> RemainTimeSpan{this, "RemainTimeSpan"};
    ObservableList<ItemViewModel> ResourceList{this, "ResourceList"};

    Action 正常升级{this, "正常升级", [this] { Send<request::SLG_建筑物正常升级>(); }};
    Action 立即完成{this, "立即完成", [this] { Send<request::SLG_建筑物立即完成升级>(); }};

private:
    void OnSLG_建筑物升级需求(const push::SLG_建筑物升级需求& push);
    // Both upgrade buttons close the pop-up without waiting for the server's answer.
    template <class Request>
    void Send() {
        if (!meta_) return;
        NetworkFactory::Send(Request{.BuildingId = meta_->BuildingId});
        if (View) View->Hide(/*instant=*/true);
    }

    MetaRow<SLGBuildingObject> meta_, next_meta_;

    PushHandler needs_{this, &视图_SLG_建筑物升级::OnSLG_建筑物升级需求};
};

}  // namespace vesk
