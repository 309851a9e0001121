#pragma once

#include "client/items/equipment/detail.h"
#include "client/net/game_manager.h"
#include "client/ui/framework/nodes.h"

namespace vesk {

/// The detail of a piece of the character's own plain equipment.
class 视图_角色装备详情 final : public BaseViewModel<视图_角色装备详情, EquipmentDetail<CharacterEquipment>> {
public:
    /// The node of graph "角色" that the refine button opens.
    std::string NextNodeName{nodes::角色装备炼化.name};
    using EquipmentDetail::Show;
    static void Show(const std::string& node) {
        GameManager::Run(WhenLoaded([node](视图_角色装备详情& screen) {
            screen.NextNodeName = node;
            screen.View->Show(/*instant=*/true);
        }));
    }
    static void ShowSingleView() {
        GameManager::Run(WhenLoaded([](视图_角色装备详情& screen) {
            screen.刷新();
            screen.SingleView->Show(/*instant=*/true);
        }));
    }

private:
    NodeId RefineNode() const override { return {nodes::角色装备炼化.graph, NextNodeName}; }
};

}  // namespace vesk
