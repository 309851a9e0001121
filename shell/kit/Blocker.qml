import Kit

// Takes every tap, hover and turn of the wheel that reaches its parent's area. A tap ends typing.
MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent
    hoverEnabled: true

    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
