import Kit

// Says that something waits; with a count, how much.
Plate {
    id: dot

    property int count: 0

    edgeColor: Theme.paperLight
    edgeWidth: 2
    color: Theme.vermilion
    implicitHeight: count > 0 ? 26 : 18
    implicitWidth: count > 0 ? Math.max(26, number.implicitWidth + 12) : 18
    objectName: "RedDot"
    radius: height / 2

    Label {
        id: number
        anchors.centerIn: parent
        color: Theme.paperLight
        size: Theme.smallText
        text: dot.count > 99 ? "99+" : dot.count
        visible: dot.count > 0
    }
}
