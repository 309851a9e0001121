import Kit

// An ink medallion with a word, a glyph or a picture; with a picture, the word is a plate under it.
Tappable {
    id: button

    property string text
    property string glyph
    property string icon
    property int size: text !== "" || icon !== "" ? 72 : Theme.touch
    property bool selected: false

    badgeInset: size * 0.14
    implicitHeight: size
    implicitWidth: size
    objectName: glyph
    reach: Theme.touch

    Plate {
        readonly property bool dark: true

        anchors.fill: parent
        edgeColor: button.hovered ? Theme.goldLight : Theme.gold
        edgeWidth: 2
        color: button.selected ? Theme.lacquer : button.hovered ? Theme.inkRaised : Theme.ink
        opacity: button.usable ? 1 : 0.45
        radius: width / 2
        scale: button.pressed ? 0.92 : 1

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.quick
            }
        }

        Plate {
            anchors.fill: parent
            anchors.margins: 6
            edgeColor: Theme.gold
            opacity: 0.6
            radius: width / 2
            visible: button.size >= 60
        }
        Glyph {
            anchors.centerIn: parent
            name: button.glyph
            size: button.size * 0.54
            visible: name !== ""
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.text !== "" ? -4 : 0
            key: button.icon
            size: button.size * 0.66
        }
        Plate {
            anchors.centerIn: word
            edgeColor: Theme.gold
            color: Theme.ink
            height: 24
            radius: 12
            visible: !word.alone && word.text !== ""
            width: word.width + 14
        }
        Label {
            id: word

            readonly property bool alone: button.icon === "" && button.glyph === ""

            anchors.horizontalCenter: parent.horizontalCenter
            centered: true
            lineHeight: alone && text.length === 4 ? 0.9 : 1
            size: alone ? Math.max(Theme.smallText, button.size * (text.length > 2 ? 0.25 : 0.31)) : Theme.smallText
            text: button.text
            width: alone && text.length === 4 ? size * 2.5 : undefined
            y: alone ? (parent.height - height) / 2 : parent.height - height + 4
        }
    }
}
