import Kit

// Under the dock's top row: the four balances, and the panel of the other currencies under them.
Item {
    InkBox {
        id: bar

        padding: 6
        x: Theme.portrait ? 272 : 340
        y: Theme.portrait ? 284 : 96

        Grid {
            columnSpacing: Theme.smallGap
            columns: Theme.portrait ? 2 : 5
            rowSpacing: Theme.smallGap
            verticalItemAlignment: Grid.AlignVCenter

            CurrencyBalance {
                amount: vm.Silver
                icon: "银币"
                plus: vm.点击货币加号
                plusArgument: "银币"
                tint: vm.SilverColor
            }
            CurrencyBalance {
                amount: vm.Crystal
                command: vm.点击元宝按钮
                icon: "元宝"
                plus: vm.点击货币加号
                plusArgument: "元宝"
                tint: vm.CrystalColor
            }
            CurrencyBalance {
                amount: vm.BindCrystal
                command: vm.点击绑定元宝按钮
                icon: "绑定元宝"
                tint: vm.BindCrystalColor
            }
            CurrencyBalance {
                amount: vm.RealCrystal
                icon: "水晶"
                tint: vm.RealCrystalColor
            }
            ActionButton {
                command: vm.ShowOther ? vm.隐藏其它货币 : vm.查看其它货币
                compact: true
                glyph: vm.ShowOther ? "up" : "down"
                kind: "ink"
                text: "其它"
            }
        }
    }
    InkBox {
        anchors.left: bar.left
        anchors.top: bar.bottom
        anchors.topMargin: Theme.smallGap
        padding: Theme.padding
        spacing: Theme.smallGap
        visible: vm.ShowOther
        width: 380

        Heading {
            text: "其它货币"
        }
        Repeater {
            model: vm.ViewModelList

            HBox {
                required property var row

                spacing: Theme.smallGap

                Picture {
                    key: row.Sprite
                    size: 32
                }
                Label {
                    Layout.fillWidth: true
                    color: Shell.readable(row.AmountColor, true)
                    lines: 1
                    text: row.ShopName + "  " + (row.AmountString === "" ? "0" : row.AmountString)
                }
                RoundButton {
                    command: row.ClickHelpCommand
                    glyph: "help"
                    size: 36
                }
                ActionButton {
                    command: row.ClickExchangeCommand
                    compact: true
                    text: "兑换"
                    visible: row.HasExchangeButton
                }
            }
        }
    }
}
