import Kit

Item {
    // The newest line stays in one place and pushes the older ones up.
    VBox {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap
        // Over the world, below the controls at the top; low while a title can be seen, for the stack grows upwards.
        y: Math.round(parent.height * (Titles.shown > 0 ? Titles.lowLane + 0.2 : Theme.portrait ? 0.42 : 0.24)) - height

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
