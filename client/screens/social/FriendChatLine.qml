import Kit

// A line of a private chat: the friend's on the left, the player's own on the right.
HBox {
    layoutDirection: row.FromMe ? Qt.RightToLeft : Qt.LeftToRight

    Portrait {
        Layout.alignment: Qt.AlignTop
        key: row.Sprite
        size: 56
    }
    VBox {
        Layout.fillWidth: true
        spacing: 4

        Hint {
            Layout.alignment: row.FromMe ? Qt.AlignRight : Qt.AlignLeft
            lines: 1
            text: row.Name + "　" + row.CreatedAtText
        }
        Card {
            Layout.alignment: row.FromMe ? Qt.AlignRight : Qt.AlignLeft
            color: row.FromMe ? Theme.goldLight : Theme.paperLight
            padding: 10

            Label {
                text: row.Content
            }
        }
    }
}
