import Kit

// A face in a golden ring, with a level on a lacquer seal.
Tappable {
    id: portrait

    property alias key: picture.key
    property string level
    property color frame: Theme.gold
    property int size: 84

    badgeInset: size * 0.14
    implicitHeight: size
    implicitWidth: size
    interactive: !!command || !!handle

    Plate {
        anchors.fill: parent
        edgeColor: portrait.hovered ? Qt.lighter(portrait.frame, 1.2) : portrait.frame
        edgeWidth: 3
        color: Theme.paperEdge
        radius: width / 2
    }
    Glyph {
        anchors.centerIn: parent
        color: Theme.fadedInk
        name: "person"
        size: portrait.size / 2
        visible: picture.key === ""
    }
    Picture {
        id: picture
        anchors.centerIn: parent
        cover: true
        round: true
        size: portrait.size - 6
    }
    Tag {
        anchors.bottom: parent.bottom
        edgeColor: Theme.gold
        implicitWidth: Math.max(28, text.length * 10 + 10)
        text: portrait.level
        visible: text !== ""
        x: -3
    }
}
