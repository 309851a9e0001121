import Kit

// The listing and the relisting of either market: the rows to choose from, then the amount, the unit price and the
// total of the chosen one.
Panel {
    preferredHeight: Theme.portrait ? 1180 : 640
    preferredWidth: 1080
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
                    amount: row.ShowAmount ? `${row.Amount}` : ""
                    caption: row.Caption
                    command: row.ClickCommand
                    heading: row.Heading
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
                        command: vm.点击物品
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
                        Tag {
                            text: vm.Label
                            visible: vm.Label !== ""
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
                Hint {
                    text: vm.PriceRange
                    visible: vm.PriceRange !== ""
                }
                KeyValue {
                    label: vm.HeldLabel
                    value: vm.SelectedAmount
                }
                HBox {
                    Label {
                        text: "数量"
                    }
                    Spacer {
                    }
                    // A relisting covers the whole offer: its amount is shown, not edited.
                    RoundButton {
                        command: vm.ReduceAmountCommand
                        glyph: "minus"
                        objectName: "amount-"
                        visible: !vm.IsRelist
                    }
                    TextField {
                        Layout.fillWidth: false
                        allowed: /-?\d*/
                        centered: true
                        command: vm.OnAmountValueChanged
                        implicitWidth: 128
                        live: true
                        objectName: "amount"
                        readOnly: vm.IsRelist
                        value: vm.TotalAmount
                    }
                    RoundButton {
                        command: vm.AddAmountCommand
                        glyph: "plus"
                        objectName: "amount+"
                        visible: !vm.IsRelist
                    }
                }
                HBox {
                    Label {
                        text: vm.PriceLabel
                    }
                    Spacer {
                    }
                    RoundButton {
                        command: vm.ReducePriceCommand
                        glyph: "minus"
                        objectName: "price-"
                    }
                    TextField {
                        Layout.fillWidth: false
                        allowed: new RegExp(vm.PriceAllowed)
                        centered: true
                        command: vm.OnPriceValueChanged
                        implicitWidth: 128
                        live: true
                        objectName: "price"
                        value: vm.SinglePrice
                    }
                    RoundButton {
                        command: vm.AddPriceCommand
                        glyph: "plus"
                        objectName: "price+"
                    }
                }
                KeyValue {
                    label: "总价"
                    value: vm.TotalPriceText
                }
                HBox {
                    ActionButton {
                        Layout.fillWidth: true
                        command: vm.ReceiveCommand
                        kind: "secondary"
                        text: "取回"
                        visible: vm.IsRelist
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
