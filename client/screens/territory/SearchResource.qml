import Kit

Dialog {
    preferredWidth: 560
    title: "搜索资源"
    footer: ActionButton {
        text: "搜索"
        kind: "primary"
        command: vm.搜索资源
    }

    Tabs {
        // The kinds' member names are data of the layout, in the order of their numbers.
        readonly property var kinds: ["空地", "城堡", "精铁", "木材", "粮食", "矿石"]

        Layout.fillWidth: true
        current: vm.PageIndex
        titles: kinds
        onPicked: index => vm.ClickPageTab.run(kinds[index])
    }
}
