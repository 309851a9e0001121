/*
 * Builds the list of buttons that lead from the worn parts to the treasure screens, picked from
 * one fixed table by mode.
 */
#include "client/items/rows/treasure_links.h"

#include "client/ui/framework/navigation.h"
#include "client/ui/framework/nodes.h"

namespace vesk {

void ListTreasureLinks(ObservableList<TreasureLinkViewModel>& links, EquipmentTypeCode mode) {
    struct Link {
        EquipmentTypeCode mode;
        const char* title;
        NodeId node;
    };
    static constexpr Link kLinks[] = {{EquipmentTypeCode::神兵, "神兵升级", nodes::神兵升级},
                                      {EquipmentTypeCode::神兵, "神兵炼化", nodes::神兵炼化},
                                      {EquipmentTypeCode::仙器, "仙器升阶", nodes::仙器升阶},
                                      {EquipmentTypeCode::仙器, "仙器炼化", nodes::仙器炼化}};
    links.Rebuild([&] {
        for (const Link& link : kLinks) {
            // In the 神兵 mode the first two entries pass, as far as their nodes exist.
            if (link.mode != mode || !GraphNodeLoader::HasNode(link.node)) continue;
            const auto row = links.Emplace();
            row->Title = link.title;
            // The node is copied into the command, which runs after this loop is over.
            row->ClickCommand = [node = link.node] { GraphNodeLoader::LoadNode(node); };
        }
    });
}

}  // namespace vesk
