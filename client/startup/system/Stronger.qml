import Kit

Panel {
    preferredHeight: chrome + (Theme.portrait ? 8 : 4) * 104 + (vm.ShowQQ ? 90 : 0)
    title: "我要变强"

    CellGrid {
        cellHeight: 92
        columns: Theme.portrait ? 1 : 2
        model: vm.AdviceList

        ListRow {
            detail: row.Detail
            icon: row.Icon
            padding: Theme.padding
            title: row.Title

            ActionButton {
                command: row.GoCommand
                compact: true
                text: "前往"
                visible: row.GoCommand.enabled
            }
        }
    }
    ListRow {
        dark: true
        detail: "与各路高手切磋心得"
        icon: "art/ui/chat.svg"
        title: "官方玩家群"
        visible: vm.ShowQQ

        ActionButton {
            handle: vm.加入QQ群
            kind: "gold"
            text: "加入QQ群"
        }
    }
}
