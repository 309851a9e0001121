import Kit

// The player's official position and the way to the next.
Card {
    dark: true

    HBox {
        VBox {
            Layout.fillWidth: true

            Heading {
                text: vm.VipName
            }
            Label {
                lines: 2
                text: vm.VipDesc
            }
            Bar {
                Layout.fillWidth: true
                maximum: 1
                text: vm.VipBarText
                value: vm.VipBar
            }
        }
        ActionButton {
            command: vm.查看下一级
            compact: true
            kind: "secondary"
            text: "查看下一级"
        }
    }
}
