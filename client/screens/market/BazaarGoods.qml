import Kit

// The bazaar: categories, then sub-categories where a category has them, then the offers, and the chosen offer with
// the amount to order. An order is paid for real money, in the payment app.
Panel {
    preferredWidth: 1080
    title: "集市"

    HBox {
        Wrap {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Repeater {
                model: vm.CategoryList

                ActionButton {
                    command: row.ClickCommand
                    compact: true
                    kind: row.Selected ? "primary" : "secondary"
                    text: row.Category
                }
            }
        }
        ActionButton {
            command: vm.打开摊位
            compact: true
            kind: "gold"
            text: "我的摊位"
        }
        ActionButton {
            command: vm.打开交易记录
            compact: true
            kind: "ink"
            text: "记录"
        }
    }
    EmptyState {
        Layout.fillHeight: true
        text: vm.CategoryList.count > 0 ? "选择一个分类看看有什么在卖" : "集市暂未开放"
        visible: !vm.ShowSubCategory && !vm.ShowItem
    }
    CellGrid {
        cellHeight: 124
        cellWidth: 140
        emptyText: "这个分类没有细分"
        model: vm.SubCategoryList
        visible: vm.ShowSubCategory

        ItemCell {
            caption: row.Category
            command: row.ClickCommand
            highlighted: row.Selected
            icon: row.Sprite
        }
    }
    Split {
        visible: vm.ShowItem

        Pane {
            weight: 3

            Heading {
                text: vm.Heading
            }
            CellGrid {
                cellHeight: 146
                cellWidth: Theme.portrait ? 150 : 140
                emptyText: "暂无商品"
                model: vm.ViewModelList

                ItemCell {
                    caption: row.PriceText + "  " + row.AmountText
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
                text: "选择一件商品查看详情"
                visible: !vm.ShowItemDetail
            }
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                dark: true
                spacing: Theme.smallGap
                visible: vm.ShowItemDetail

                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: Theme.gap
                    columns: Theme.portrait ? 2 : 1

                    ItemIcon {
                        Layout.alignment: Qt.AlignHCenter
                        icon: vm.SelectedSprite
                        quality: vm.SelectedQuality
                        size: Theme.portrait ? 80 : 96
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: Theme.smallGap

                        Label {
                            Layout.fillWidth: true
                            centered: !Theme.portrait
                            size: Theme.largeText
                            text: vm.SelectedName
                            tone: "gold"
                        }
                        Label {
                            Layout.fillWidth: true
                            lines: 3
                            text: vm.SelectedDesc
                            tone: "faded"
                        }
                    }
                }
                KeyValue {
                    label: "在售"
                    value: vm.SelectedAmount
                }
                Spacer {
                }
                Divider {
                }
                KeyValue {
                    label: "单价"
                    value: vm.SelectedPriceText
                }
                AmountPicker {
                    command: vm.OnAmountValueChanged
                    from: 0
                    live: true
                    less: vm.ReduceCommand
                    more: vm.AddCommand
                    to: vm.SelectedAmount
                    value: Number(vm.TotalAmount)
                }
                KeyValue {
                    label: "总价"
                    value: vm.TotalPriceText
                }
                // The order goes through the payment app; the goods come once it is paid.
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.BuyCommand
                    text: "下单支付"
                }
            }
        }
    }
}
