import Kit

Panel {
    title: "特权"

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            RichLabel {
                Layout.fillWidth: true
                rich: `今日观看 <color=${Theme.gold}>${vm.TodayAmount}</color> 次　累计 <color=${Theme.gold}>${vm.TotalAmount}</color> 次`
            }
            Tag {
                color: Theme.lacquer
                text: `水晶加成 ×${vm.奖励倍数}`
                visible: vm.ShowParticle
            }
            ActionButton {
                command: vm.看广告
                compact: true
                kind: "gold"
                text: "观看广告"
            }
        }
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无特权"
        model: vm.ItemList

        ListRow {
            icon: row.Icon
            title: row.Name

            ActionButton {
                command: row.ClickCommand
                compact: true
                kind: row.Claimable ? "primary" : "secondary"
                text: row.Tag
            }
        }
    }
}
