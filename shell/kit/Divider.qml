import Kit

Rectangle {
    Layout.fillWidth: true
    color: Theme.gold
    implicitHeight: 1
    opacity: 0.55
}
