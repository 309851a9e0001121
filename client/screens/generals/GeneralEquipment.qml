import Kit
import "../../items"

// The generals screen's page of equipment: five parts, as plain equipment, divine weapons or artifacts.
VBox {
    Tabs {
        commands: [vm.切换普通装备按钮, vm.切换神兵按钮, vm.切换仙器按钮]
        titles: ["装备", "神兵", "仙器"]
    }
    Wrap {
        Repeater {
            model: vm.EquipmentList

            // A bound piece says so in its corner, as the bag does; it is worn and usable, not locked.
            ItemCell {
                amount: row.Ready && row.Bind ? "绑" : ""
                caption: row.Ready ? row.Name : row.Part + "（空）"
                command: row.ClickCommand
                corner: row.Ready ? row.Level + "级" : ""
                icon: row.Ready ? row.Sprite : ""
                iconSize: 72
            }
        }
    }
    TreasureLinks {
        hint: "点击装备可升级；神兵和仙器可从背包中装备"
    }
    Spacer {
    }
}
