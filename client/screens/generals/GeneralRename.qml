import Kit

// A new name for the selected general.
Dialog {
    closeCommand: vm.CloseCommand
    title: "武将改名"

    footer: [
        ActionButton {
            command: vm.CloseCommand
            kind: "secondary"
            text: "取消"
        },
        ActionButton {
            command: vm.SubmitCommand
            kind: "primary"
            text: "确定"
        }
    ]

    TextField {
        Layout.fillWidth: true
        bind: vm.$PlayerName
        label: "新名字"
        maximumLength: vm.MaxNameLength
        placeholder: "给武将起个名字"
        submit: vm.SubmitCommand
    }
    Hint {
        text: "名字由你决定，是否可用由朝廷裁定"
    }
}
