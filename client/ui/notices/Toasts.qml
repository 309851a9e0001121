import Kit

Item {
    id: toasts

    // The newest line stays in one place and pushes the older ones up.
    VBox {
        // Over the world, below the controls at the top.
        readonly property int foot: Math.round(toasts.height * (Theme.portrait ? 0.42 : 0.24))

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap
        // Low if a title is in the way, for the stack grows upwards.
        y: (Titles.places.length > 0 && Titles.near(toasts, x, foot - height, width, height) ? Math.round(toasts.height * (Titles.lowLane + 0.2)) : foot) - height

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
