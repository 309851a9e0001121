import Kit

Item {
    id: toasts

    // The newest line stays in one place and pushes the older ones up.
    VBox {
        id: stack

        // Over the world, below the controls at the top.
        readonly property int foot: Math.round(toasts.height * (Theme.portrait ? 0.42 : 0.24))
        // Whether a title stands where the stack would be. Settled after a change, not inside a layout, since where
        // the stack stands changes its own layout.
        property bool low: false

        function place() {
            low = Titles.places.length > 0 && Titles.near(toasts, x, foot - height, width, height);
        }

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap
        // Low if a title is in the way, for the stack grows upwards.
        y: (low ? Math.round(toasts.height * (Titles.lowLane + 0.2)) : foot) - height
        onHeightChanged: Qt.callLater(place)
        onWidthChanged: Qt.callLater(place)

        Connections {
            function onPlacesChanged() {
                Qt.callLater(stack.place);
            }

            target: Titles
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
