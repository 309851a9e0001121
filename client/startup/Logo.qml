import Kit

// The game's name in brush script, with its seal.
Item {
    implicitHeight: 190
    implicitWidth: 520

    Label {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -18
        color: Theme.ink
        font.bold: true
        font.letterSpacing: 4
        outlined: true
        size: 108
        styleColor: Theme.paperLight
        text: "群雄乱世"
    }
    Plate {
        anchors.left: name.right
        anchors.leftMargin: 6
        color: Theme.lacquer
        edgeColor: Theme.paperLight
        height: 72
        radius: 5
        width: 38
        y: 52

        Label {
            anchors.fill: parent
            centered: true
            color: Theme.paperLight
            lineHeight: 0.9
            size: Theme.largeText
            text: "烽\n烟"
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: name.bottom
        color: Theme.lacquer
        font.letterSpacing: 8
        size: Theme.largeText
        text: "— VESK —"
    }
}
