import Kit

Panel {
    preferredHeight: Theme.portrait ? 760 : 560
    preferredWidth: 820
    title: "社区活动"

    Hint {
        text: "登录 TapTap 之后，即可参加社区里的活动。"
    }
    ScrollList {
        busy: vm.Waiting
        emptyText: "眼下没有活动，改日再来"
        model: vm.ItemList

        ListRow {
            detail: `${row.LikeAmount} 人点赞`
            icon: row.Sprite
            title: row.Title

            ActionButton {
                command: row.ClickCommand
                compact: true
                text: "参加"
            }
        }
    }
}
