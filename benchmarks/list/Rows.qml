import Kit

Panel {
    title: "名录"

    ScrollList {
        model: vm.Rows

        ListRow {
            command: row.Pick
            detail: `库存 ${row.Amount} 件`
            icon: row.Icon
            title: row.Title
        }
    }
}
