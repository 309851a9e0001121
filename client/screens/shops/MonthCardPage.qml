import Kit

// The month card's face, its stages and its buttons: a tab of the recharge centre and a screen of its own.
ScrollColumn {
    id: page

    // The card is data of the layout, as the packs are: its serial number is what the button sends, and its price is
    // what that serial number costs.
    readonly property var card: ({
            "sn": "月卡",
            "price": 30,
            "days": 30
        })

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Card {
            dark: true
            padding: Theme.margin
            spacing: Theme.smallGap

            Heading {
                text: "超级月卡"

                Tag {
                    color: vm.IsActive ? Theme.jade : Theme.fadedInk
                    text: vm.CardState
                }
            }
            Label {
                Layout.fillWidth: true
                text: "开通后三十天内每日可领元宝，积分越高，阶段越高。"
            }
            KeyValue {
                label: "当前积分"
                value: `${vm.Score}`
            }
            Label {
                text: `官方渠道 · 角色编号 ${vm.PlayerId}`
                tone: "gold"
                visible: vm.ShowPanel
            }
        }
        Wrap {
            Layout.fillWidth: true
            spacing: Theme.gap

            Repeater {
                model: vm.MonthItemList

                Card {
                    Layout.fillWidth: false
                    Layout.preferredWidth: Theme.portrait ? 300 : 340
                    dark: true
                    selected: row.Current

                    Label {
                        color: row.Color
                        size: Theme.largeText
                        text: row.Name
                    }
                    Label {
                        Layout.fillWidth: true
                        lines: 3
                        text: row.Desc
                    }
                    Label {
                        text: `所需积分 ${row.Score}`
                        tone: "gold"
                    }
                }
            }
        }
        HBox {
            Spacer {
            }
            Label {
                text: `￥${page.card.price} / ${page.card.days}天`
                tone: "gold"
            }
            ActionButton {
                argument: page.card.sn
                command: vm.购买月卡
                kind: "gold"
                text: vm.IsActive ? "续费月卡" : "开通月卡"
            }
            ActionButton {
                command: vm.ReceiveCommand
                enabled: vm.CanReceive
                text: vm.ReceiveText
            }
        }
    }
}
