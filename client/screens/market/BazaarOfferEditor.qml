import Kit

// Both offer editors of the bazaar: a listing puts an item that the player holds on sale, a relist offers one of the
// stall's offers again at a new price, or takes it back. Prices are in yuan, to the fen.
Panel {
    preferredWidth: 980
    title: vm.Title

    Split {
        Pane {
            weight: 3

            CellGrid {
                cellHeight: 146
                cellWidth: Theme.portrait ? 150 : 140
                emptyText: vm.EmptyText
                model: vm.ViewModelList

                ItemCell {
                    caption: row.Caption
                    command: row.ClickCommand
                    heading: row.Name
                    highlighted: row.Selected
                    icon: row.Sprite
                    quality: row.Quality
                }
            }
        }
        Pane {
            weight: Theme.portrait ? 0 : 2

            EmptyState {
                Layout.fillHeight: true
                text: "选择一件物品"
                visible: !vm.HasSelection
            }
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                dark: true
                spacing: Theme.smallGap
                visible: vm.HasSelection

                HBox {
                    ItemIcon {
                        icon: vm.SelectedSprite
                        quality: vm.SelectedQuality
                        size: 80
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: Theme.smallGap

                        Label {
                            Layout.fillWidth: true
                            size: Theme.largeText
                            text: vm.SelectedName
                            tone: "gold"
                        }
                        Label {
                            Layout.fillWidth: true
                            lines: 2
                            text: vm.SelectedDesc
                            tone: "faded"
                        }
                    }
                }
                Spacer {
                }
                Divider {
                }
                KeyValue {
                    label: vm.HeldLabel
                    value: vm.SelectedAmount
                }
                // A relist covers the whole offer: its amount is the one on sale.
                AmountPicker {
                    command: vm.AmountValueChanged
                    from: 0
                    live: true
                    visible: !vm.AmountFixed
                    less: vm.ReduceAmountCommand
                    more: vm.AddAmountCommand
                    to: vm.SelectedAmount
                    value: Number(vm.TotalAmount)
                }
                HBox {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    spacing: 8

                    RoundButton {
                        command: vm.ReducePriceCommand
                        glyph: "minus"
                    }
                    TextField {
                        Layout.fillWidth: false
                        allowed: /[-+0-9.]*/
                        command: vm.PriceValueChanged
                        implicitWidth: 200
                        live: true
                        label: "单价(元)"
                        objectName: "单价"
                        value: vm.SinglePrice
                    }
                    RoundButton {
                        command: vm.AddPriceCommand
                        glyph: "plus"
                    }
                }
                KeyValue {
                    label: "总价"
                    value: vm.TotalPriceText
                }
                HBox {
                    ActionButton {
                        Layout.fillWidth: true
                        kind: "secondary"
                        text: "取回"
                        visible: vm.CanTakeBack
                        command: vm.ReceiveCommand
                    }
                    ActionButton {
                        Layout.fillWidth: true
                        command: vm.SellCommand
                        text: vm.SellText
                    }
                }
            }
        }
    }
}
