import Kit

Dialog {
    message: "输入礼包码，兑换专属奖励"
    title: "礼包码"

    TextField {
        Layout.fillWidth: true
        bind: vm.$RefCode
        label: "兑换码"
        placeholder: "请输入礼包码"
        submit: vm.SubmitCommand
    }
    footer: ActionButton {
        command: vm.SubmitCommand
        text: "兑换"
    }
}
