import Kit

Item {
    id: toasts

    // The newest line stays in one place and pushes the older ones up.
    VBox {
        id: stack

        // Where the stack's foot may stand, as shares of the height: over the world below the controls at the top
        // first, then low, then in the middle.
        readonly property var feet: Theme.portrait ? [0.42, 0.8, 0.62, 0.24] : [0.24, 0.8, 0.52, 0.94]
        // The lane that keeps clear of titles, of what is selected and of the last tap. Settled after a change, not
        // inside a layout, since where the stack stands changes its own layout.
        property int lane: 0

        function place() {
            if (height <= 0)
                return lane = 0;
            lane = KeepClear.lane(toasts, x, width, height, feet.map(foot => Math.round(toasts.height * foot) - height), lane);
        }

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap
        // The stack grows upwards.
        y: Math.round(toasts.height * feet[lane]) - height
        onHeightChanged: Qt.callLater(place)
        onWidthChanged: Qt.callLater(place)

        Connections {
            function onChanged() {
                Qt.callLater(stack.place);
            }

            target: KeepClear
        }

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
