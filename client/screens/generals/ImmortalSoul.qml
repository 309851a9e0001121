import Kit

Panel {
    footer: [
        ActionButton {
            command: vm.重置仙将
            kind: "secondary"
            text: "重置仙将"
        },
        ActionButton {
            command: vm.增加经验值
            text: "增加经验值"
        }
    ]
    preferredWidth: 720
    title: "仙魂"

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            Picture {
                key: "武将之魂"
                size: 96
            }
            VBox {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                Heading {
                    text: `仙魂 ${vm.Level}级`
                }
                Bar {
                    Layout.fillWidth: true
                    maximum: 1
                    text: vm.ExpText
                    value: vm.ExpBar
                }
                Amount {
                    icon: "元宝"
                    label: "黄金"
                    value: vm.HuangJinAmount
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true

        Label {
            text: "仙魂之力"
            tone: "accent"
        }
        Label {
            Layout.fillWidth: true
            text: vm.Desc !== "" ? vm.Desc : "仙魂尚未觉醒"
        }
    }
}
