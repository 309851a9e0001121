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

                Label {
                    text: vm.RangeName
                    tone: "gold"
                }
            }
            // Heroes of the three realms, who answer the call.
            HBox {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: ["曹操", "刘备", "孙权"]

                    ModelPreview {
                        required property string modelData

                        Layout.fillWidth: true
                        implicitHeight: Theme.portrait ? 220 : 180
                        implicitWidth: 120
                        model: modelData
                    }
                }
            }
            Label {
                centered: true
                text: "四方豪杰闻榜而来，或可得一员名将。"
                tone: "faded"
            }
            Divider {
            }
            KeyValue {
                label: "招募令"
                value: "×" + vm.PropAmount

                Picture {
                    key: "招募令"
                    size: 28
                }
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
                        implicitWidth: Theme.portrait ? 112 : 148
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
                text: vm.UseProp ? "优先消耗招募令，一次一枚；不够时消耗元宝。" : "消耗元宝招募。"
            }
        }
    }
}
