import Kit

Panel {
    closeOnScrim: true
    preferredHeight: Theme.portrait ? 560 : 400
    preferredWidth: Theme.portrait ? 620 : 900
    title: "召唤武将"

    Hint {
        centered: true
        text: "召来的武将会换下场上的武将，每名武将一场只能上阵一次"
    }
    CellGrid {
        busy: sources.召唤视图.Waiting
        cellHeight: 92
        cellWidth: 380
        emptyText: "还没有武将可以召唤"
        model: sources.召唤视图.ViewModelList

        ListRow {
            command: row.ClickCommand
            detail: `${row.Level}级`
            dimmed: row.Spent
            portrait: row.Sprite
            title: row.Title

            Tag {
                color: row.Spent ? Theme.fadedInk : row.Fighting ? Theme.jade : Theme.lacquer
                text: row.Tag
            }
        }
    }
}
