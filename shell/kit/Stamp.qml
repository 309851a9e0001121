import Kit

// A red seal, set askew.
Plate {
    property alias text: label.text

    edgeColor: Theme.lacquer
    edgeWidth: 2
    color: Qt.alpha(Theme.paperLight, 0.85)
    implicitHeight: 38
    implicitWidth: label.implicitWidth + 22
    radius: 4
    rotation: -14

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.lacquer
        size: Theme.bodyText + 2
    }
}
