import Kit

FriendsPicker {
    emptyText: "暂无好友申请"
    prompt: "选择一条申请，同意或拒绝"

    buttons: [
        ActionButton {
            Layout.fillWidth: true
            command: vm.拒绝
            enabled: vm.HasSelectedItem
            kind: "secondary"
            text: "拒绝"
        },
        ActionButton {
            Layout.fillWidth: true
            command: vm.同意
            enabled: vm.HasSelectedItem
            text: "同意"
        }
    ]

    above: HBox {
        Hint {
            Layout.fillWidth: true
            text: "共 " + vm.TotalCount + " 条申请"
        }
        LinkButton {
            command: vm.全部忽略
            text: "全部忽略"
        }
        LinkButton {
            command: vm.全部添加
            text: "全部添加"
        }
    }
}
