import Kit

Panel {
    title: "出征设置"
    preferredWidth: 760
    footer: ActionButton {
        text: "出征"
        kind: "primary"
        command: vm.出征
    }

    With {
        object: vm.TargetLandVm
        // The setup's push tells no level and no side: the row's fixed Level and IsFriend say nothing of the target.
        ListRow {
            Layout.fillWidth: true
            title: it.Name
            detail: it.Lv + (it.FactionShortName !== "" ? "  [" + it.FactionShortName + "]" : "")
            command: it.ClickCommand
        }
    }
    KeyValue {
        label: "行军时间"
        value: vm.RemainTimeSpan
    }
    Heading {
        text: "选择武将"
    }
    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 160
        model: vm.AnimalList
        emptyText: "没有可出征的武将"
        ListRow {
            width: ListView.view ? ListView.view.width : implicitWidth
            portrait: row.Sprite
            title: row.Name
            detail: "Lv." + row.Level + "  战力 " + row.Power
            selected: row.Selected
            enabled: !row.Busy
            Tag {
                text: "出征中"
                visible: row.Busy
            }
            command: row.ClickCommand
        }
    }
    KeyValue {
        label: "士兵"
        value: vm.SoldierSelected
    }
    Slider {
        objectName: "出征兵力"
        Layout.fillWidth: true
        bind: vm.$SoldierBar
        from: vm.SoldierBarMin
        to: vm.SoldierBarMax
        step: 1
        command: vm.OnSoldierBarChanged
    }
}
