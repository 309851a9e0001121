import Kit

Dialog {
    closeCommand: vm.Accept
    message: vm.Message
    title: "版本更新"

    footer: [
        ActionButton {
            command: vm.Accept
            kind: "secondary"
            text: "稍后再说"
        },
        ActionButton {
            command: vm.UpgradeCommand
            text: "立即升级"
            visible: vm.ShowUpdateCommand
        }
    ]
}
