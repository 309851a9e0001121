import Kit

Item {
    Toast {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Qt.darker(Theme.lacquer, 1.15)
        rich: vm.Message
        y: Math.round(Theme.margin * view.presence)
    }
}
