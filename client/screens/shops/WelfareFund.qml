import Kit

Panel {
    preferredHeight: Theme.portrait ? 1000 : 600
    preferredWidth: 900
    title: "福利基金"
    footer: ActionButton {
        command: vm.购买基金
        kind: "gold"
        text: "购买基金"
        visible: !vm.IsFundActive
    }

    HBox {
        Label {
            size: Theme.largeText
            text: `基金：${vm.FundState}`
        }
        Spacer {
        }
        Hint {
            text: `未领奖励 ${vm.RemainAmount} 项`
        }
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无基金奖励"
        model: vm.ItemList

        ListRow {
            detail: `水晶×${row.Crystal}`
            icon: "金丹"
            title: `${row.Level}级`

            ActionButton {
                command: row.ClickCommand
                compact: true
                kind: row.Claimable ? "primary" : "secondary"
                text: row.Tag
            }
        }
    }
}
