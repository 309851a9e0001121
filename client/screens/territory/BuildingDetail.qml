import Kit

Panel {
    title: vm.BuildingName
    preferredWidth: 720
    footer: [
        ActionButton {
            text: "升级"
            kind: "primary"
            command: vm.升级建筑物
        },
        ActionButton {
            text: "加速完成"
            command: vm.加速完成
            visible: vm.IsWorking
        },
        ActionButton {
            text: "加速一小时"
            command: vm.加速1小时
            visible: vm.IsWorking
        },
        ActionButton {
            text: vm.MakeButtonName
            command: vm.开始生产
            visible: vm.CanProduce
        },
        ActionButton {
            text: "领取"
            kind: "good"
            command: vm.领取产出物品
            visible: vm.CanCollect
        }
    ]

    HBox {
        Layout.fillWidth: true
        Picture {
            key: vm.Sprite
            size: 120
        }
        VBox {
            Layout.fillWidth: true
            KeyValue {
                label: "等级"
                value: "Lv." + vm.Level + " → Lv." + vm.NextLevel
            }
            KeyValue {
                label: "状态"
                value: vm.WorkingStatus
            }
            KeyValue {
                label: "剩余时间"
                value: vm.RemainTimeSpan
                visible: vm.RemainTimeSpan !== ""
            }
        }
    }
    Label {
        Layout.fillWidth: true
        text: vm.BuildingContent
    }
    Label {
        Layout.fillWidth: true
        text: vm.BuildingGain
        tone: "accent"
    }
}
