import Kit

Panel {
    preferredHeight: Theme.portrait ? 1000 : 600
    preferredWidth: 900
    title: "元宝变更记录"

    TableRow {
        cells: ["类型", "变化", "余额", "时间"]
        header: true
        weights: [3, 2, 2, 3]
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无元宝变更记录"
        model: vm.ViewModelList

        TableRow {
            cells: [row.Kind, row.Gain ? `<color=${Theme.jade}>${row.Amount}</color>` : `<color=${Theme.lacquer}>${row.Amount}</color>`, `${row.Balance}`, row.Time]
            weights: [3, 2, 2, 3]
        }
    }
}
