import Kit

Dialog {
    closeOnScrim: true
    title: "玩家"

    HBox {
        spacing: Theme.margin

        Portrait {
            key: vm.Sprite
            size: 112
        }
        VBox {
            spacing: Theme.smallGap

            Label {
                lines: 1
                size: Theme.largeText
                text: vm.PlayerName
                tone: "accent"
            }
            Hint {
                text: "编号　" + vm.PlayerId
            }
            Hint {
                lines: 1
                text: "帮派　" + (vm.FactionName || "无")
            }
        }
    }
    Divider {
    }
    Hint {
        centered: true
        text: "没有可用的操作"
        visible: vm.ItemList.count === 0
    }
    GridLayout {
        columnSpacing: Theme.gap
        columns: 3
        rowSpacing: Theme.gap

        Repeater {
            model: vm.ItemList

            ActionButton {
                required property var row

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                command: row.ClickCommand
                compact: true
                text: row.Title
            }
        }
    }
}
