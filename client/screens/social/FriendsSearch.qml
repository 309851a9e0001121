import Kit

FriendsPicker {
    emptyText: "输入名字或编号后点击搜索"
    prompt: "选择一位玩家，向其发出好友申请"

    buttons: ActionButton {
        Layout.fillWidth: true
        command: vm.申请添加好友
        enabled: vm.HasSelectedItem
        text: "申请添加好友"
    }

    above: HBox {
        TextField {
            bind: vm.$searchString
            objectName: "search"
            placeholder: "玩家名字或编号"
            submit: vm.搜索
        }
        ActionButton {
            command: vm.搜索
            compact: true
            glyph: "search"
            text: "搜索"
        }
    }
}
