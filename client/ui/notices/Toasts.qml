import Kit

Item {
    // The newest line stays in one place and pushes the older ones up.
    VBox {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap
        y: Math.round(parent.height * 0.24) - height

        Repeater {
            model: vm.ItemViewModel

            Toast {
                required property var row

                opacity: row.Alpha
                rich: row.Content
            }
        }
    }
}
