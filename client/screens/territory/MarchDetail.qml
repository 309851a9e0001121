import Kit

Panel {
    title: vm.FactionTitle
    preferredWidth: 760
    footer: [
        ActionButton {
            text: "加速"
            kind: "gold"
            command: vm.加速
        },
        ActionButton {
            text: "召回"
            command: vm.召回
        },
        ActionButton {
            text: "返回"
            command: vm.返回
        }
    ]

    Split {
        Pane {
            Heading {
                text: "出发"
            }
            ListRow {
                Layout.fillWidth: true
                title: vm.OwnerName + (vm.OwnerFactionShortName !== "" ? "  [" + vm.OwnerFactionShortName + "]" : "")
                detail: vm.OwnerLv
                command: vm.点击起始点
            }
        }
        Pane {
            Heading {
                text: "目标"
            }
            ListRow {
                Layout.fillWidth: true
                title: vm.TargetName + (vm.TargetFactionShortName !== "" ? "  [" + vm.TargetFactionShortName + "]" : "")
                detail: vm.TargetLv
                command: vm.点击目标点
            }
        }
    }
    KeyValue {
        label: "剩余时间"
        value: vm.RemainTimeSpan
    }
    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120
        model: vm.AnimalList
        emptyText: "没有武将"
        ListRow {
            width: ListView.view ? ListView.view.width : implicitWidth
            portrait: row.Sprite
            title: row.Name
            detail: "战力 " + row.Power + "    士兵 " + row.SoldierAmount
        }
    }
}
