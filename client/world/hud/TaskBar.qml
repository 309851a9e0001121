import Kit

Item {
    InkBox {
        padding: 6
        spacing: 2
        width: 256
        x: Math.round(Theme.padding - 40 * (1 - view.presence))
        y: Theme.portrait ? 284 : 172

        HBox {
            Layout.leftMargin: 6
            Layout.rightMargin: 2
            spacing: Theme.smallGap

            Picture {
                key: "art/ui/task.svg"
                size: 28
            }
            Label {
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                text: "任务"
                tone: "gold"
            }
            RoundButton {
                command: vm.Fold
                glyph: "back"
                objectName: "fold tasks"
                size: 30
                visible: vm.ShowRight
            }
        }
        Divider {
            Layout.bottomMargin: 3
        }
        ScrollList {
            Layout.fillHeight: false
            Layout.preferredHeight: Math.max(56, Math.min(214, count > 0 ? contentHeight : 0))
            Layout.rightMargin: -4
            emptyText: "暂无任务"
            handle: vm.ScrollRect
            model: vm.ItemList
            spacing: 2

            Tappable {
                id: task
                command: row.ClickCommand
                handle: row.Target
                implicitHeight: words.implicitHeight + 14

                Plate {
                    anchors.fill: parent
                    color: Qt.alpha(Theme.gold, task.hovered ? 0.28 : 0.16)
                    radius: 5
                    visible: row.Selected || task.hovered
                }
                Rectangle {
                    color: Theme.goldLight
                    height: parent.height - 16
                    visible: row.Selected
                    width: 3
                    y: 8
                }
                VBox {
                    id: words
                    spacing: 3
                    width: parent.width - x - (row.CanDrop ? 46 : 6)
                    x: 10
                    y: 7

                    RichLabel {
                        lines: 1
                        rich: row.Title
                        size: Theme.bodyText - 1
                        tone: "gold"
                    }
                    RichLabel {
                        lines: 3
                        rich: row.Content
                        size: Theme.smallText + 1
                    }
                }
                Tappable {
                    anchors.right: parent.right
                    command: row.DropCommand
                    height: parent.height
                    visible: row.CanDrop
                    width: Theme.touch

                    Label {
                        anchors.centerIn: parent
                        size: Theme.smallText
                        text: "放弃"
                        tone: parent.hovered ? "bad" : "faded"
                    }
                }
            }
        }
    }
}
