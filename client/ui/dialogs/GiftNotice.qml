import Kit

Dialog {
    closeCommand: vm.Accept
    preferredWidth: 560
    title: vm.Title || "获得奖励"

    footer: ActionButton {
        command: vm.Accept
        text: "收下"
    }

    ScrollList {
        followEnd: true
        implicitHeight: Math.max(1, Math.min(5, count)) * 70
        model: vm.ItemList

        Card {
            dark: true

            HBox {
                Picture {
                    key: "礼包"
                    size: 38
                }
                RichLabel {
                    Layout.fillWidth: true
                    rich: row.Content
                }
            }
        }
    }
}
