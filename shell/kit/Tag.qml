import Kit

// A word on a coloured pill.
Plate {
    property alias text: label.text

    color: Theme.lacquer
    implicitHeight: 28
    implicitWidth: label.implicitWidth + 22
    radius: height / 2

    Label {
        id: label
        anchors.centerIn: parent
        color: parent.color.hslLightness > 0.52 ? Theme.ink : Theme.paperLight
        size: Theme.smallText + 1
    }
}
