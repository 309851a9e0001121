import Kit

// The great lacquer seal that enters the game.
Tappable {
    id: button

    property alias text: label.text

    implicitHeight: 168
    implicitWidth: 168
    objectName: "enter"
    scale: pressed ? 0.95 : 1

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    Plate {
        color: Theme.shadow
        height: parent.height
        radius: width / 2
        width: parent.width
        y: 6
    }
    Plate {
        anchors.fill: parent
        color: !button.usable ? Theme.inkRaised : Qt.lighter(Theme.lacquer, button.hovered ? 1.45 : 1.25)
        edgeColor: Theme.gold
        edgeWidth: 4
        lowerColor: button.usable ? Qt.darker(Theme.lacquer, 1.25) : Theme.ink
        radius: width / 2

        Plate {
            anchors.fill: parent
            anchors.margins: 11
            edgeColor: Theme.goldLight
            opacity: 0.7
            radius: width / 2
        }
    }
    Label {
        id: label
        anchors.centerIn: parent
        centered: true
        color: Theme.paperLight
        font.bold: true
        lineHeight: 0.9
        size: button.usable ? 44 : Theme.titleText - 2
    }
}
