import Kit

Dialog {
    closeOnScrim: true
    preferredWidth: 680
    title: "获得道具"

    footer: ActionButton {
        text: "收下"
        onClicked: view.close()
    }

    CellGrid {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        cellHeight: 146
        columns: Math.max(1, Math.min(4, count))
        emptyText: "这次什么也没有得到"
        implicitHeight: count > 0 ? Math.ceil(count / columns) * (cellHeight + spacing) - spacing : 180
        implicitWidth: count > 0 ? columns * 156 - spacing : 400
        model: vm.ViewModelList

        ItemCell {
            caption: "×" + row.Amount
            command: row.ClickCommand
            heading: row.Name
            icon: row.Sprite
            quality: row.Quality
        }
    }
    Hint {
        centered: true
        text: "点击道具可查看介绍"
        visible: vm.ViewModelList.count > 0
    }
}
