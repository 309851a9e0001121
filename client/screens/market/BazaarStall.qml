import Kit

// The player's stall on the bazaar: ten places. A filled one opens the relist on its offer, a free one the listing.
Panel {
    preferredWidth: 1000
    title: "我的摊位"

    HBox {
        Label {
            Layout.fillWidth: true
            text: "点击空位上架物品，点击商品重新定价或取回"
            tone: "faded"
        }
        Label {
            text: "摊位 " + vm.CountText
            tone: "gold"
        }
    }
    CellGrid {
        cellHeight: 176
        cellWidth: Theme.portrait ? 200 : 176
        columns: Theme.portrait ? 3 : 5
        model: vm.ViewModelList

        Card {
            command: row.ClickCommand
            dimmed: !row.HasItem
            spacing: 2

            ItemIcon {
                Layout.alignment: Qt.AlignHCenter
                icon: row.Sprite
                quality: row.Quality
                size: 64
            }
            Label {
                Layout.fillWidth: true
                centered: true
                lines: 1
                text: row.HasItem ? row.Name : "空位"
                tone: row.HasItem ? "" : "faded"
            }
            Label {
                Layout.fillWidth: true
                centered: true
                lines: 1
                text: row.PriceText + " " + row.AmountText
                tone: "accent"
                visible: row.HasItem
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                visible: row.HasItem

                Tag {
                    color: row.OnSale ? Theme.jade : Theme.fadedInk
                    text: row.StatusText
                }
                Label {
                    size: Theme.smallText
                    text: row.HoursText
                    tone: "faded"
                }
            }
        }
    }
}
