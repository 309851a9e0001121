import Kit

// The growth funds and their income: a tab of the recharge centre and a screen of its own.
ColumnLayout {
    Layout.fillHeight: true
    Layout.fillWidth: true
    spacing: Theme.gap

    Hint {
        text: "存入元宝后每日返还，满一月后可得净收益"
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无成长基金"
        model: vm.ItemList

        ListRow {
            detail: `存入 ${row.Price} 元宝 · 月利率 ${row.MonthRate}% · 每日返还 ${row.DayReturn} · 每月净得 ${row.MonthReturn}\n待返还 ${row.RemainAmount} · 可领取 ${row.PendingAmount} · 已获收益 ${row.Profit}`
            icon: "元宝"
            title: row.FundName

            Tag {
                color: Theme.jade
                text: "已存入"
                visible: row.Active
            }
            ActionButton {
                command: row.BuyCommand
                compact: true
                text: "存入"
            }
        }
    }
    HBox {
        Spacer {
        }
        ActionButton {
            command: vm.一键领取收益
            kind: "good"
            text: "一键领取收益"
        }
    }
}
