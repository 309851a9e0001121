import Kit

// Asks one player to be a friend.
Dialog {
    closeOnScrim: true
    title: "添加好友"

    HBox {
        spacing: Theme.margin

        Portrait {
            key: vm.Sprite
            level: vm.Level
            size: 96
        }
        Label {
            Layout.fillWidth: true
            lines: 2
            size: Theme.largeText
            text: vm.PlayerName
            tone: "accent"
        }
    }
    ActionButton {
        Layout.fillWidth: true
        command: vm.Add
        text: "申请添加好友"
    }
}
