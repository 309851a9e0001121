import Kit

Dialog {
    title: "使用" + vm.PropName

    CellGrid {
        Layout.preferredHeight: 300
        cellHeight: 124
        cellWidth: 120
        emptyText: "背包里没有" + vm.PropName
        model: vm.ViewModelList

        ItemCell {
            amount: row.Amount
            caption: row.Name
            command: row.ClickCommand
            icon: row.Sprite
            iconSize: 64
            quality: row.Quality
        }
    }
    Hint {
        centered: true
        text: "点击道具即可使用一个"
    }
}
