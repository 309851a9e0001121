import Kit

// A challenge to a player's palace: whose, and the gold that backs it.
Dialog {
    closeCommand: vm.CloseCommand
    message: "输入对手的玩家编号与押上的金币"
    title: "皇宫挑战"
    footer: [
        ActionButton {
            command: vm.CloseCommand
            kind: "secondary"
            text: "取消"
        },
        ActionButton {
            command: vm.SubmitCommand
            kind: "primary"
            text: "发起挑战"
        }
    ]

    TextField {
        allowed: /-?\d*/
        bind: vm.$PlayerId
        label: "玩家编号"
        objectName: "player id"
    }
    TextField {
        allowed: /-?\d*/
        bind: vm.$GoldAmount
        label: "金币"
        objectName: "gold"
    }
}
