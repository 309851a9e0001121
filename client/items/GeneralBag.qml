import Kit

Dialog {
    closeOnScrim: true
    preferredWidth: 760
    title: "选择道具"

    RichLabel {
        Layout.fillWidth: true
        centered: true
        rich: vm.Title1
        size: Theme.largeText
        visible: vm.Title1 !== ""
    }
    RichLabel {
        Layout.fillWidth: true
        centered: true
        rich: vm.Title2
        visible: vm.Title2 !== ""
    }
    CellGrid {
        Layout.fillWidth: true
        cellHeight: 146
        cellWidth: 140
        emptyText: "背包里没有合用的道具"
        implicitHeight: Math.min(2, Math.max(1, Math.ceil(count / 5))) * (cellHeight + spacing)
        model: vm.ViewModelList

        ItemCell {
            caption: (row.ShowAmount ? "×" + row.Amount : "") + (row.Bind ? " 绑定" : "")
            command: row.ClickCommand
            heading: row.Name
            icon: row.Sprite
            quality: row.Quality
            tag: row.Label
        }
    }
    Hint {
        centered: true
        text: "点击道具，再选择要做的事"
        visible: vm.ViewModelList.count > 0
    }
}
