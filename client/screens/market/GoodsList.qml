import Kit

// The goods of the trade market: categories above, a page of offers, and the chosen offer with the amount to buy.
Panel {
    preferredHeight: Theme.portrait ? 1180 : 660
    preferredWidth: 1160
    title: "交易市场"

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
            command: vm.我的摊位
            compact: true
            kind: "gold"
            text: "我的摊位"
        }
    }
    Split {
        Pane {
            weight: 3

            EmptyState {
                Layout.fillHeight: true
                text: "选择一个分类看看在售的货品"
                visible: !vm.ShowSubCategory && !vm.ShowItem
            }
            CellGrid {
                cellHeight: 124
                cellWidth: Theme.portrait ? 150 : 140
                emptyText: "此分类下暂无子类"
                model: vm.SubCategoryList
                visible: vm.ShowSubCategory

                ItemCell {
                    caption: row.Category
                    command: row.ClickCommand
                    highlighted: row.Selected
                    icon: row.Sprite
                }
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "暂无在售的货品"
                model: vm.ViewModelList
                visible: vm.ShowItem

                ListRow {
                    command: row.ClickCommand
                    detail: `×${row.Amount}　${row.StatusText}　${row.TimeStr}`
                    icon: row.Sprite
                    quality: row.Quality
                    selected: row.Selected
                    title: row.Name

                    Glyph {
                        color: Theme.gold
                        name: "star"
                        visible: row.Fav
                    }
                    // The price keeps the colour of its size, on ink where it can be read.
                    Plate {
                        color: Theme.inkRaised
                        implicitHeight: 36
                        implicitWidth: price.implicitWidth + 24
                        radius: height / 2

                        Label {
                            id: price

                            anchors.centerIn: parent
                            color: Shell.readable(row.DisplayPriceColor, true)
                            lines: 1
                            text: row.DisplayPrice
                        }
                    }
                }
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                visible: vm.ShowItem && vm.ShowPageInfo

                ActionButton {
                    command: vm.上一页
                    compact: true
                    kind: "secondary"
                    text: "上一页"
                }
                Label {
                    text: vm.PageText
                }
                ActionButton {
                    command: vm.下一页
                    compact: true
                    kind: "secondary"
                    text: "下一页"
                }
            }
        }
        Pane {
            weight: Theme.portrait ? 0 : 2

            EmptyState {
                Layout.fillHeight: true
                text: "选择一件货品查看详情"
                visible: !vm.ShowItemDetail
            }
            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                dark: true
                spacing: Theme.smallGap
                visible: vm.ShowItemDetail

                HBox {
                    ItemIcon {
                        command: vm.点击选中物品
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
                    label: "单价"
                    value: vm.SelectedPriceText
                }
                KeyValue {
                    label: "在售"
                    value: `${vm.SelectedAmount}`
                }
                HBox {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false

                    RoundButton {
                        command: vm.ReduceCommand
                        glyph: "minus"
                    }
                    TextField {
                        Layout.fillWidth: false
                        allowed: new RegExp(vm.PlayerNameValidate)
                        centered: true
                        command: vm.OnAmountValueChanged
                        implicitWidth: 128
                        live: true
                        objectName: "amount"
                        value: vm.TotalAmount
                    }
                    RoundButton {
                        command: vm.AddCommand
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
                        command: vm.收藏商品
                        kind: "secondary"
                        text: "加入收藏"
                        visible: !vm.Fav
                    }
                    ActionButton {
                        Layout.fillWidth: true
                        command: vm.取消收藏
                        kind: "secondary"
                        text: "取消收藏"
                        visible: vm.Fav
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
}
