import Kit

// A line on a strip of ink, near the bottom of the stage.
Plate {
    readonly property bool dark: true
    property alias text: label.text

    anchors.bottom: parent.bottom
    anchors.bottomMargin: 56
    anchors.horizontalCenter: parent.horizontalCenter
    color: Theme.inkVeil
    edgeColor: Theme.gold
    height: 56
    radius: height / 2
    width: Math.max(420, label.implicitWidth + 80)

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.bodyText + 2
    }
}
