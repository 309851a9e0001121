import Kit

HBox {
    id: line

    readonly property bool fromSystem: row.FromSystem

    Portrait {
        Layout.alignment: Qt.AlignTop
        command: line.fromSystem ? undefined : row.ClickIconCommand
        key: row.Sprite
        objectName: "sender"
        size: 60
    }
    VBox {
        spacing: 4

        HBox {
            spacing: Theme.smallGap

            ChannelTag {
                fromSystem: row.FromSystem
                fromWorld: row.FromWorld
                text: row.ChannelType
            }
            Hint {
                Layout.fillWidth: true
                lines: 1
                text: row.PlayerName
            }
        }
        Card {
            color: Theme.paperLight
            padding: 10

            Label {
                text: row.Content
                visible: !line.fromSystem
            }
            RichLabel {
                rich: line.fromSystem ? row.Content : ""
                visible: line.fromSystem
            }
            LinkButton {
                command: row.ClickLinkCommand
                text: "打开链接"
                visible: row.HasLink
            }
        }
    }
    LinkButton {
        Layout.alignment: Qt.AlignBottom
        command: row.ClickCopyCommand
        text: "复制"
    }
}
