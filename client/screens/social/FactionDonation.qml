import Kit

Dialog {
    title: "捐献资金"

    Hint {
        text: "银币与水晶化作帮派资金，也记作你的帮派贡献"
    }
    TextField {
        Layout.fillWidth: true
        allowed: /\d{0,10}/
        bind: vm.$Gold
        command: vm.SetGold
        label: "捐献银币"
        objectName: "gold"
    }
    TextField {
        Layout.fillWidth: true
        allowed: /\d{0,10}/
        bind: vm.$Crystal
        command: vm.SetCrystal
        label: "捐献水晶"
        objectName: "crystal"
    }
    KeyValue {
        label: "可得贡献"
        tone: "gold"
        value: vm.Contribution
    }
    HBox {
        ActionButton {
            Layout.fillWidth: true
            command: vm.ClickCancelCommand
            kind: "secondary"
            text: "取消"
        }
        ActionButton {
            Layout.fillWidth: true
            command: vm.ClickConfirmCommand
            text: "捐献"
        }
    }
}
