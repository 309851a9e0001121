import Kit

// The three kinds of report, shared by the list and the detail.
Tabs {
    // The kinds' member names are data of the layout: the tab names that the screen's command takes.
    readonly property var kinds: ["攻击", "采集", "侦查"]

    Layout.fillWidth: true
    current: vm.PageIndex
    titles: ["战斗", "采集", "侦查"]
    onPicked: index => vm.ClickPageTab.run(kinds[index])
}
