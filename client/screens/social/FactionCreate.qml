import Kit

Dialog {
    title: "创建帮派"

    Hint {
        text: "创建之后，你便是这一帮派的帮主"
    }
    TextField {
        Layout.fillWidth: true
        bind: vm.$FactionName
        label: "帮派名称"
        objectName: "faction name"
        placeholder: "为你的帮派取个响亮的名字"
    }
    Label {
        text: "支付方式"
        tone: "faded"
    }
    HBox {
        ActionButton {
            Layout.fillWidth: true
            command: vm.ClickGoldCommand
            glyph: vm.UseGold ? "check" : ""
            kind: vm.UseGold ? "gold" : "secondary"
            text: "银币支付"
        }
        ActionButton {
            Layout.fillWidth: true
            command: vm.ClickCrystalCommand
            glyph: vm.UseGold ? "" : "check"
            kind: vm.UseGold ? "secondary" : "gold"
            text: "水晶支付"
        }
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
            text: "创建"
        }
    }
}
