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
            weight: 2

            EmptyState {
                Layout.fillHeight: true
                text: "选择一件商品查看详情"
                visible: !vm.ShowRightDetail
            }
            Card {
                Layout.fillWidth: true
                dark: true
                spacing: Theme.gap
                visible: vm.ShowRightDetail

                HBox {
                    ItemIcon {
                        icon: vm.Sprite
                        quality: vm.Quality
                        size: 72
                    }
                    Label {
                        Layout.fillWidth: true
                        size: Theme.largeText
                        text: vm.PropName
                        tone: "gold"
                    }
                }
                Label {
                    lines: 3
                    text: vm.Desc
                    tone: "faded"
                }
                Divider {
                }
                KeyValue {
                    label: "单价"
                    value: vm.SinglePrice + " " + vm.PriceCurrency
                }
                KeyValue {
                    label: "限购"
                    value: vm.QuotaText
                    visible: vm.QuotaText !== ""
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
                    value: vm.TotalPriceText + " " + vm.PriceCurrency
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
