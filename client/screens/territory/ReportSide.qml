import Kit

// One side of a fought battle.
VBox {
    property var side
    property string heading

    Layout.fillWidth: true
    Heading {
        text: heading + "  " + (side?.OwnerName ?? "")
    }
    KeyValue {
        label: "帮派"
        value: side?.FactionShortName ?? ""
    }
    KeyValue {
        label: "坐标"
        value: side?.Lv ?? ""
    }
    KeyValue {
        label: "玩家"
        value: side?.PlayerAmount ?? ""
    }
    KeyValue {
        label: "武将"
        value: side?.AnimalAmount ?? ""
    }
    KeyValue {
        label: "参战士兵"
        value: side?.SoldierTotalAmount ?? ""
    }
    KeyValue {
        label: "消灭"
        value: side?.SoldierEliminateAmount ?? ""
    }
    KeyValue {
        label: "损失"
        value: side?.SoldierLoseAmount ?? ""
    }
    KeyValue {
        label: "受伤"
        value: side?.SoldierHurtAmount ?? ""
    }
    KeyValue {
        label: "存活"
        value: side?.SoldierAliveAmount ?? ""
    }
    KeyValue {
        label: "掠夺粮食"
        value: side?.GetGrain ?? ""
    }
    KeyValue {
        label: "掠夺木材"
        value: side?.GetWood ?? ""
    }
}
