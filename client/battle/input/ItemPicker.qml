import Kit

Panel {
    closeOnScrim: true
    preferredHeight: Theme.portrait ? 760 : 500
    preferredWidth: Theme.portrait ? 620 : 900
    title: "使用道具"

    Hint {
        centered: true
        text: "先选一件道具，再选用在谁身上"
    }
    CellGrid {
        busy: sources.道具视图.Waiting
        cellHeight: 92
        cellWidth: 380
        emptyText: "背包里没有战斗中可用的道具"
        model: sources.道具视图.ViewModelList

        ListRow {
            command: row.ClickCommand
            detail: row.Desc
            icon: row.Sprite
            title: row.Name

            Label {
                text: `×${row.Amount}`
                tone: "accent"
            }
        }
    }
}
