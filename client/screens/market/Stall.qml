import Kit

// The seller's stall: one place for each that the server reports, each with its offer or free.
Panel {
    preferredHeight: Theme.portrait ? 1100 : 620
    preferredWidth: 1000
    title: "我的摊位"
    footer: [
        ActionButton {
            handle: vm.卖出记录按钮
            kind: "secondary"
            text: "卖出记录"
        },
        ActionButton {
            handle: vm.买入记录按钮
            kind: "secondary"
            text: "买入记录"
        },
        ActionButton {
            command: vm.StartSell
            text: "上架新物品"
        }
    ]

    Hint {
        text: "点击摊位上的货品可以改价或下架"
    }
    CellGrid {
        cellHeight: 196
        cellWidth: Theme.portrait ? 200 : 180
        emptyText: "摊位尚未开张"
        model: vm.ViewModelList

        Card {
            command: row.ClickCommand
            implicitWidth: 170
            padding: 8
            spacing: 4

            Hint {
                Layout.fillWidth: true
                centered: true
                lines: 1
                text: row.HasItem ? row.Name : "空闲摊位"
            }
            ItemIcon {
                Layout.alignment: Qt.AlignHCenter
                amount: row.HasItem ? `${row.Amount}` : ""
                icon: row.Sprite
                quality: row.HasItem ? row.Quality : -1
                size: 64
            }
            Label {
                Layout.fillWidth: true
                centered: true
                lines: 1
                text: row.DisplayPrice
                tone: "gold"
                visible: row.HasItem
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                visible: row.HasItem

                Tag {
                    color: row.HasPayment ? Theme.jade : Theme.lacquer
                    text: row.StatusText
                }
                Label {
                    text: row.TimeStr
                    tone: "faded"
                }
            }
        }
    }
}
