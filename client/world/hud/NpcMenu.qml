import Kit

// It keeps to one side and leaves the world open to taps, so that the hero can walk away.
Item {
    id: menu

    Sheet {
        height: column.height + column.y + 26
        width: Theme.portrait ? menu.width - 2 * Theme.margin : 420
        x: Theme.portrait ? Theme.margin : menu.width - width - 100
        y: Theme.portrait ? menu.height - height - 124 : Math.min(200, menu.height - height - Theme.margin)

        Portrait {
            id: face
            key: vm.Sprite
            size: 112
            x: 22
            y: -40
        }
        RichLabel {
            anchors.left: face.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: 40
            lines: 1
            rich: vm.NpcName
            size: Theme.titleText - 2
            tone: "accent"
            y: 28
        }
        VBox {
            id: column
            width: parent.width - 2 * x + 8
            x: 28
            y: 82

            ScrollText {
                Layout.fillHeight: false
                Layout.preferredHeight: Math.min(150, contentHeight)
                rich: vm.Content
            }
            Divider {
                Layout.rightMargin: 8
                visible: entries.visible
            }
            ScrollColumn {
                id: entries
                Layout.fillHeight: false
                Layout.preferredHeight: Math.min(Theme.portrait ? 216 : 300, contentHeight)
                spacing: 8
                visible: vm.ItemList.count > 0

                Repeater {
                    model: vm.ItemList

                    Card {
                        required property var row

                        command: row.ClickCommand

                        HBox {
                            Layout.minimumHeight: 28

                            Glyph {
                                color: Theme.goldDark
                                name: "chat"
                                size: 22
                            }
                            RichLabel {
                                Layout.fillWidth: true
                                lines: 2
                                rich: row.Title
                            }
                            Glyph {
                                color: Theme.fadedInk
                                name: "next"
                                size: 18
                            }
                        }
                    }
                }
            }
        }
        RoundButton {
            glyph: "close"
            x: parent.width - width + 14
            y: -14

            onClicked: view.close()
        }
    }
}
