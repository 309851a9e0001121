import Kit

Panel {
    title: "超级招募"

    Hint {
        text: "已拥有的武将，升星进度显示在头像下方"
    }
    CellGrid {
        cellHeight: 170
        cellWidth: 150
        emptyText: "暂无可招募的武将"
        model: vm.ViewModelList

        Card {
            dimmed: !row.HasOne

            Portrait {
                Layout.alignment: Qt.AlignHCenter
                key: row.Sprite
                size: 72
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: row.Name
            }
            Bar {
                Layout.fillWidth: true
                maximum: 1
                value: row.Bar
            }
        }
    }
}
