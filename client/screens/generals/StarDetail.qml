import Kit

// What each star brings the selected general.
Dialog {
    title: "升星详情"

    ScrollColumn {
        Layout.preferredHeight: 460
        handle: vm.ScrollRect
        spacing: Theme.smallGap

        EmptyState {
            Layout.fillWidth: true
            text: "请先选择一名武将"
            visible: vm.ItemViewModelList.count === 0
        }
        Repeater {
            model: vm.ItemViewModelList

            Label {
                Layout.fillWidth: true
                color: row.TextColor
                outlined: row.IsHeading
                styleColor: row.OutlineColor
                size: row.IsHeading ? Theme.largeText : Theme.bodyText
                text: row.Content
            }
        }
    }
}
