import Kit

Item {
    id: messages

    Toast {
        id: message

        readonly property int resting: Math.round(Theme.margin * view.presence)
        // Whether a title stands where it would rest. Settled after a change, not inside a layout, since where the
        // message stands changes its own layout.
        property bool low: false

        function place() {
            low = Titles.places.length > 0 && Titles.near(messages, x, Theme.margin, width, height);
        }

        anchors.horizontalCenter: parent.horizontalCenter
        color: Qt.darker(Theme.lacquer, 1.15)
        rich: vm.Message
        // At the top, unless a title is there.
        y: low ? Math.round(messages.height * Titles.lowLane) : resting
        onHeightChanged: Qt.callLater(place)
        onWidthChanged: Qt.callLater(place)

        Connections {
            function onPlacesChanged() {
                Qt.callLater(message.place);
            }

            target: Titles
        }
    }
}
