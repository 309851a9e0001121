import Kit

Dialog {
    closeCommand: vm.CloseCommand
    footer: [
        ActionButton {
            command: vm.CloseCommand
            kind: "secondary"
            text: "取消"
        },
        ActionButton {
            command: vm.SubmitCommand
            text: "确定"
        }
    ]
    title: "角色改名"

    TextField {
        bind: vm.$PlayerName
        label: "新的名字"
        objectName: "name"
        maximumLength: vm.MaxNameLength
        placeholder: "输入新的名字"
        submit: vm.SubmitCommand
    }
}
