import Kit

Dialog {
    closeCommand: vm.Accept
    message: vm.Message
    title: vm.Title || "提示"

    footer: [
        ActionButton {
            command: vm.CopyQQGroup
            kind: "secondary"
            text: "复制Q群号"
            visible: vm.ShowQQ
        },
        ActionButton {
            command: vm.Accept
            text: "知道了"
        }
    ]
}
