import Kit

FriendsPicker {
    emptyText: "暂时没有可推荐的玩家"
    prompt: "选择一位玩家，向其发出好友申请"

    buttons: ActionButton {
        Layout.fillWidth: true
        command: vm.申请添加好友
        enabled: vm.HasSelectedItem
        text: "申请添加好友"
    }
}
