import Kit

// The player's achievements, each with its progress, its guide and its reward.
Panel {
    title: "成就"

    Card {
        Layout.fillWidth: true
        dark: true

        RichLabel {
            rich: `成就点 <color=${Theme.gold}>${vm.Score}</color>`
            size: Theme.largeText
        }
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无成就"
        model: vm.ItemList

        ListRow {
            icon: "art/ui/star.svg"
            title: row.Desc

            Tag {
                color: Shell.readable(row.Color, false)
                text: row.Progress
            }
            ActionButton {
                command: row.CheckCommand
                compact: true
                kind: "secondary"
                text: "前往"
                visible: !row.Achieved
            }
            ActionButton {
                command: row.ReceiveCommand
                compact: true
                kind: "good"
                text: "领取"
                visible: row.Claimable
            }
            Stamp {
                text: "已领取"
                visible: row.Received
            }
        }
    }
}
