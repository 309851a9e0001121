import Kit

Panel {
    preferredWidth: 720
    title: "入队申请"
    footer: ActionButton {
        command: vm.清空列表
        kind: "secondary"
        text: "清空列表"
    }

    ScrollList {
        emptyText: "还没有人申请入队"
        model: vm.ItemList

        Card {
            padding: Theme.smallGap
            width: parent ? parent.width : 0

            HBox {
                spacing: Theme.gap

                Portrait {
                    key: row.Sprite
                    level: row.Level
                    size: 64
                }
                VBox {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        Layout.fillWidth: true
                        lines: 1
                        text: row.Name
                        tone: "accent"
                    }
                    Hint {
                        text: row.Race + "　" + row.Gender + (row.VipName === "" ? "" : "　" + row.VipName)
                    }
                }
                ActionButton {
                    command: row.ClickAcceptCommand
                    compact: true
                    kind: "good"
                    text: "同意"
                }
            }
        }
    }
}
