#pragma once

#include "client/items/equipment/detail.h"
#include "client/net/game_manager.h"
#include "client/ui/framework/nodes.h"

namespace vesk {

/// The detail of a general's piece of plain equipment.
class 视图_武将装备详情 final : public BaseViewModel<视图_武将装备详情, EquipmentDetail> {
public:
    using GainItemViewModel = EquipmentDetail::GainItemViewModel;

    视图_武将装备详情() : BaseViewModel(kGeneralSide) {}

    static void Show() {
        GameManager::Run(WhenLoaded([](视图_武将装备详情& screen) { screen.View->Show(/*instant=*/true); }));
    }
    static void ShowSingle() {
        GameManager::Run(WhenLoaded([](视图_武将装备详情& screen) { screen.SingleView->Show(/*instant=*/true); }));
    }

private:
    NodeId RefineNode() const override { return nodes::武将装备炼化; }

    PushHandler refine_{this, [this](const push::武将_装备_详情& push) { OnRefineGains(push.RefineGains); }};
};

}  // namespace vesk
