#pragma once

#include "client/items/equipment/detail.h"
#include "client/net/game_manager.h"

namespace vesk {

/// The detail of a general's piece of plain equipment.
class 视图_武将装备详情 final : public BaseViewModel<视图_武将装备详情, EquipmentDetail<GeneralEquipment>> {
public:
    using EquipmentDetail::Show;
    static void Show() {
        GameManager::Run(WhenLoaded([](视图_武将装备详情& screen) { screen.View->Show(/*instant=*/true); }));
    }
    static void ShowSingle() {
        GameManager::Run(WhenLoaded([](视图_武将装备详情& screen) { screen.SingleView->Show(/*instant=*/true); }));
    }
};

}  // namespace vesk
