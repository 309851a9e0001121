import Kit

Dialog {
    closeCommand: vm.Refuse
    message: vm.Message
    title: vm.Title || "请确认"

    footer: [
        ActionButton {
            command: vm.Refuse
            kind: "secondary"
            text: "取消"
        },
        ActionButton {
            command: vm.Accept
            text: "确定"
        }
    ]
}
