import Kit

Panel {
    closeCommand: vm.CloseButton
    preferredWidth: Theme.portrait ? 1000 : 1180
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
            // Heroes of the chosen banner, who answer the call.
            HBox {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: vm.Banner

                    ModelPreview {
                        Layout.fillWidth: true
                        implicitHeight: Theme.portrait ? 150 : 180
                        implicitWidth: 120
                        model: row.ModelName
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
                label: "今日剩余次数"
                value: vm.RemainCount
            }
            KeyValue {
                label: "免费招募"
                tone: vm.Free ? "good" : ""
                value: vm.Free ? "可免费招募一次" : vm.TimeString !== "" ? vm.TimeString + " 后免费" : "等待中"
            }
        }
        Pane {
            Layout.preferredWidth: Theme.portrait ? -1 : 420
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
                        implicitWidth: Theme.portrait ? 112 : 74
                        kind: row.Selected ? "primary" : "secondary"
                        text: row.Title
                    }
                }
            }
            Hint {
                text: "再点一次已选的阵营，便回到全部阵营。"
            }
            HBox {
                spacing: Theme.gap

                Toggle {
                    checked: vm.UseProp
                    command: vm.使用招募令
                    text: "使用招募令"
                }
                Hint {
                    Layout.fillWidth: true
                    text: vm.UseProp ? "优先消耗招募令，一次一枚；不够时消耗元宝。" : "消耗元宝招募。"
                }
            }
            // The general whom the last recruit brought.
            Card {
                Layout.fillWidth: true
                dark: true
                padding: Theme.smallGap

                HBox {
                    spacing: Theme.gap

                    ModelPreview {
                        implicitHeight: 96
                        implicitWidth: 96
                        model: vm.Last?.ModelName ?? ""
                        visible: vm.Last !== null
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            text: "上次招得"
                            tone: "faded"
                        }
                        RichLabel {
                            rich: vm.Last?.Name ?? ""
                            size: Theme.largeText
                            visible: vm.Last !== null
                        }
                        Label {
                            Layout.fillWidth: true
                            text: vm.Last === null ? "招募一次，看看谁会应榜而来。" : vm.LastNote
                            tone: vm.Last === null ? "faded" : "gold"
                        }
                    }
                }
            }
            Label {
                text: vm.PoolText
                tone: "accent"
            }
            ScrollList {
                Layout.fillWidth: true
                Layout.preferredHeight: 92
                horizontal: true
                model: vm.Pool
                spacing: Theme.smallGap

                VBox {
                    spacing: 2
                    width: 64

                    Portrait {
                        Layout.alignment: Qt.AlignHCenter
                        key: row.Sprite
                        size: 52
                    }
                    RichLabel {
                        Layout.alignment: Qt.AlignHCenter
                        rich: row.Name
                        size: Theme.smallText
                    }
                }
            }
            Spacer {
            }
        }
    }
}
