import Kit

// Takes every tap, hover and turn of the wheel that reaches its parent's area.
MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent
    hoverEnabled: true

    onWheel: wheel => wheel.accepted = true
}
