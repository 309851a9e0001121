import Kit

Dialog {
    preferredWidth: 520
    title: vm.Lv

    KeyValue {
        label: "领主"
        value: vm.HasMaster ? vm.MasterName : "无主之地"
    }
    KeyValue {
        label: "帮派"
        value: vm.ShortName
        visible: vm.ShortName !== ""
    }
    KeyValue {
        label: "地形"
        value: vm.ResourceType + "  Lv." + vm.ResourceLevel
    }
    KeyValue {
        label: "行军时间"
        value: vm.DistanceInfo
    }
    KeyValue {
        label: "剩余资源"
        value: vm.RemainAmount
    }
    KeyValue {
        label: "已采集"
        value: vm.CollectedAmount
        visible: vm.HasMaster
    }
    Wrap {
        Layout.fillWidth: true
        Repeater {
            model: vm.MenuList
            RoundButton {
                icon: row.Sprite
                text: row.ShowName ? row.Name : ""
                objectName: row.Name
                command: row.ClickCommand
            }
        }
    }
    EmptyState {
        text: "此处无可用行动"
        visible: vm.MenuList.count === 0
    }
}
