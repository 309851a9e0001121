import Kit

// The seller's stall, on either market: its places, each with its offer or free.
Panel {
    preferredHeight: Theme.portrait ? 1100 : 620
    preferredWidth: 1000
    title: "我的摊位"
    footer: [
        ActionButton {
            handle: vm.卖出记录按钮
            kind: "secondary"
            text: "卖出记录"
            visible: vm.ShowFooter
        },
        ActionButton {
            handle: vm.买入记录按钮
            kind: "secondary"
            text: "买入记录"
            visible: vm.ShowFooter
        },
        ActionButton {
            command: vm.StartSell
            text: "上架新物品"
            visible: vm.ShowFooter
        }
    ]

    HBox {
        Hint {
            Layout.fillWidth: true
            text: vm.HintText
        }
        Label {
            text: "摊位 " + vm.CountText
            tone: "gold"
            visible: vm.CountText !== ""
        }
    }
    CellGrid {
        cellHeight: 196
        cellWidth: Theme.portrait ? 200 : 180
        columns: Theme.portrait ? 3 : vm.Columns
        emptyText: "摊位尚未开张"
        model: vm.ViewModelList

        Card {
            command: row.ClickCommand
            dimmed: !row.HasItem
            implicitWidth: 170
            padding: 8
            spacing: 4

            LineLabel {
                Layout.fillWidth: true
                centered: true
                size: Theme.smallText + 1
                text: row.Title
                tone: "faded"
            }
            ItemIcon {
                Layout.alignment: Qt.AlignHCenter
                icon: row.Sprite
                quality: row.HasItem ? row.Quality : -1
                size: 64
            }
            Label {
                Layout.fillWidth: true
                centered: true
                lines: 1
                text: row.PriceLine
                tone: "gold"
                visible: row.HasItem
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                visible: row.HasItem

                Tag {
                    color: row.Lit ? Theme.jade : Theme.lacquer
                    text: row.StatusText
                }
                Label {
                    text: row.TimeText
                    tone: "faded"
                }
            }
        }
    }
}
