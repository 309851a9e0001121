import Kit

Panel {
    title: "入帮申请"

    HBox {
        Hint {
            Layout.fillWidth: true
            text: "同意后，申请者即刻加入帮派"
        }
        ActionButton {
            command: vm.FactionSetting
            compact: true
            kind: "secondary"
            text: "帮派设置"
        }
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂时没有入帮申请"
        model: vm.ViewModelList

        ListRow {
            command: row.ClickCommand
            padding: Theme.padding
            detail: row.Detail
            selected: row.Selected
            title: row.Title

            ActionButton {
                command: row.RejectCommand
                compact: true
                kind: "secondary"
                text: "拒绝"
            }
            ActionButton {
                command: row.AcceptCommand
                compact: true
                kind: "good"
                text: "同意"
            }
        }
    }
}
