import Kit

// The candidates for the post that the king chose, and the confirm.
VBox {
    Hint {
        text: vm.AssignHint !== "" ? vm.AssignHint : "国王在王城页点「任命」，再从这里选人"
    }
    ScrollList {
        Layout.fillHeight: true
        emptyText: "没有可任命的人选"
        model: vm.PlayerList

        ListRow {
            command: row.ClickCommand
            detail: row.FactionName
            objectName: row.PlayerName
            portrait: row.Sprite
            selected: row.Selected
            title: row.PlayerName
        }
    }
    ActionButton {
        Layout.alignment: Qt.AlignHCenter
        command: vm.确认分配官职
        enabled: vm.HasTargetPlayer
        text: "确认任命"
    }
}
