import Kit

ScrollList {
    Layout.fillWidth: true
    Layout.fillHeight: true
    emptyText: "暂无战报"
    ListRow {
        width: ListView.view ? ListView.view.width : implicitWidth
        title: row.Title
        detail: row.Content
        Tag {
            text: row.Win ? "胜利" : "失败"
            color: row.Win ? Theme.jade : Theme.vermilion
        }
        command: row.ClickCommand
    }
}
