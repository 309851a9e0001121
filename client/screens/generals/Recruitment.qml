import Kit

Panel {
    closeCommand: vm.CloseButton
    preferredWidth: 1000
    title: "武将招募"

    footer: [
        ActionButton {
            command: vm.招募一次
            kind: "primary"
            text: "招募一次"
        },
        ActionButton {
            command: vm.招募十次
            kind: "gold"
            text: "招募十次"
        }
    ]

    Split {
        Card {
            Layout.fillHeight: !Theme.portrait
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            dark: true
            spacing: Theme.gap

            Heading {
                text: "张榜求贤"
            }
            HBox {
                spacing: Theme.gap

                ItemIcon {
                    icon: "招募令"
                    quality: 5
                    size: 96
                }
                VBox {
                    spacing: Theme.smallGap

                    Label {
                        text: "四方豪杰闻榜而来，或可得一员名将。"
                        tone: "faded"
                    }
                    Label {
                        text: vm.RangeName
                        tone: "gold"
                    }
                }
            }
            Divider {
            }
            KeyValue {
                label: "招募令"
                value: "×" + vm.PropAmount
            }
            KeyValue {
                label: "单次价格"
                value: vm.Price + " 元宝"
            }
            KeyValue {
                label: "剩余次数"
                value: vm.RemainCount
            }
            KeyValue {
                label: "免费招募"
                tone: vm.Free ? "good" : ""
                value: vm.Free ? "可免费招募一次" : vm.TimeString !== "" ? vm.TimeString + " 后免费" : "等待中"
            }
        }
        Pane {
            spacing: Theme.gap

            Heading {
                text: "招募阵营"
            }
            Wrap {
                spacing: Theme.smallGap

                Repeater {
                    model: vm.Countries

                    ActionButton {
                        command: row.ClickCommand
                        kind: row.Selected ? "primary" : "secondary"
                        text: row.Title
                    }
                }
            }
            Hint {
                text: "再点一次已选的阵营，便回到全部阵营。"
            }
            Divider {
            }
            Toggle {
                checked: vm.UseProp
                command: vm.使用招募令
                text: "使用招募令"
            }
            Hint {
                text: vm.UseProp ? "优先消耗招募令，一次一枚。" : "消耗元宝招募。"
            }
            Spacer {
            }
        }
    }
}
