import Kit

// Every shop: its offers, and the chosen one with the quantity to buy.
Panel {
    preferredWidth: 1040
    title: vm.Title

    HBox {
        visible: vm.BalanceName !== "" || vm.ShowOtherShopList

        Wrap {
            Layout.fillWidth: true
            spacing: Theme.smallGap
            visible: vm.ShowOtherShopList

            Repeater {
                model: vm.OtherShops

                ActionButton {
                    command: row.ClickCommand
                    compact: true
                    kind: row.Selected ? "primary" : "secondary"
                    text: row.Title
                }
            }
        }
        Spacer {
            visible: !vm.ShowOtherShopList
        }
        Amount {
            visible: vm.BalanceName !== ""
            icon: vm.BalanceIcon
            label: vm.BalanceName
            value: vm.BalanceText === "" ? "0" : vm.BalanceText
        }
    }
    Split {
        Pane {
            weight: 3

            CellGrid {
                cellHeight: 146
                cellWidth: Theme.portrait ? 150 : 140
                emptyText: "暂无商品"
                model: vm.ViewModelList

                ItemCell {
                    caption: row.PriceText
                    command: row.ClickCommand
                    heading: row.Name
                    highlighted: row.Selected
                    icon: row.Sprite
                    quality: row.Quality
                }
            }
        }
        Pane {
            // In portrait it takes what it needs beneath the offers, so that its foot, and the buy button, stays
            // at the foot of the panel.
            weight: Theme.portrait ? 0 : 2

            EmptyState {
                Layout.fillHeight: true
                text: "选择一件商品查看详情"
                visible: !vm.ShowRightDetail
            }
            // The chosen offer: its art and text above, and what it costs below. The buying rows keep to the foot
            // of the card, so that they stay where they are whatever the text above them holds.
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                dark: true
                spacing: Theme.smallGap
                visible: vm.ShowRightDetail

                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: Theme.gap
                    columns: Theme.portrait ? 2 : 1

                    ItemIcon {
                        Layout.alignment: Qt.AlignHCenter
                        icon: vm.Sprite
                        quality: vm.Quality
                        size: Theme.portrait ? 80 : 96
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: Theme.smallGap

                        Label {
                            Layout.fillWidth: true
                            centered: !Theme.portrait
                            size: Theme.largeText
                            text: vm.PropName
                            tone: "gold"
                        }
                        Label {
                            Layout.fillWidth: true
                            lines: 3
                            text: vm.Desc
                            tone: "faded"
                        }
                    }
                }
                KeyValue {
                    label: "限购"
                    value: vm.QuotaText
                    visible: vm.QuotaText !== ""
                }
                Spacer {
                }
                Divider {
                }
                KeyValue {
                    label: "单价"
                    value: vm.SinglePrice + " " + vm.PriceCurrency
                }
                AmountPicker {
                    command: vm.AmountValueChanged
                    from: 0
                    less: vm.ReduceAmountCommand
                    more: vm.AddAmountCommand
                    to: vm.Amount
                    value: Number(vm.TotalAmount)
                }
                KeyValue {
                    label: "总价"
                    tone: vm.Affordable ? "" : "bad"
                    value: vm.TotalPriceText + " " + vm.PriceCurrency
                }
                KeyValue {
                    label: "现有"
                    value: vm.HeldText
                    visible: vm.HeldText !== ""
                }
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.BuyCommand
                    text: "购买"
                }
            }
        }
    }
}
