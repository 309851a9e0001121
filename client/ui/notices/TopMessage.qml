import Kit

Item {
    id: messages

    Toast {
        readonly property int resting: Math.round(Theme.margin * view.presence)

        anchors.horizontalCenter: parent.horizontalCenter
        color: Qt.darker(Theme.lacquer, 1.15)
        rich: vm.Message
        // At the top, unless a title is there.
        y: Titles.places.length > 0 && Titles.near(messages, x, Theme.margin, width, height) ? Math.round(messages.height * Titles.lowLane) : resting
    }
}
