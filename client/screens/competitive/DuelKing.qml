import Kit

Panel {
    title: "我是单挑王"

    Tabs {
        id: tabs

        current: vm.PageIndex
        // The stages' names, which the command takes.
        titles: ["六十四强", "三十二强", "十六强", "八强", "四强", "二强", "冠军"]

        onPicked: index => vm.ClickPageTab.run(tabs.titles[index])
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "本阶段没有参赛武将"
        model: vm.ViewModelList

        ListRow {
            detail: row.Result
            icon: row.Sprite
            title: row.Name

            ActionButton {
                command: row.ClickCommand
                compact: true
                kind: "secondary"
                text: "录像"
                visible: row.HasVideo
            }
        }
    }
}
