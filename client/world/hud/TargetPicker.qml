import Kit

Panel {
    closeOnScrim: true
    preferredWidth: 480
    title: "选择目标"

    ScrollList {
        Layout.fillHeight: false
        Layout.preferredHeight: Math.max(1, Math.min(5.4, count)) * 88 - spacing
        Layout.rightMargin: -8
        emptyText: "人已经走远了"
        model: vm.ItemList

        Card {
            command: row.ClickCommand
            padding: 10

            HBox {
                Portrait {
                    key: row.Sprite
                    size: 60
                }
                Label {
                    Layout.fillWidth: true
                    lines: 1
                    size: Theme.bodyText + 2
                    text: row.PlayerName
                }
                Tag {
                    color: row.IsPlayer ? Theme.jade : Theme.lacquer
                    text: row.Tag
                }
            }
        }
    }
}
