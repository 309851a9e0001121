import Kit

Item {
    Toast {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Qt.darker(Theme.lacquer, 1.15)
        rich: vm.Message
        // At the top, unless a title is there.
        y: Titles.shown > 0 ? Math.round(parent.height * Titles.lowLane) : Math.round(Theme.margin * view.presence)
    }
}
