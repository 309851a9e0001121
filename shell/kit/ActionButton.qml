import Kit

Tappable {
    id: button

    property string text
    // "primary" (lacquer), "secondary" (paper), "good" (jade), "gold" or "ink"
    property string kind: "primary"
    property string glyph
    // Narrower and lower, for rows of lists. It is as easy to hit.
    property bool compact: false
    readonly property bool pale: kind === "secondary" || kind === "gold"
    readonly property color tint: !usable ? Theme.disabled : ({
            "primary": Theme.lacquer,
            "secondary": Theme.paperLight,
            "good": Theme.jade,
            "gold": Qt.lighter(Theme.gold, 1.1),
            "ink": Theme.inkRaised
        })[kind]

    implicitHeight: compact ? 42 : 52
    implicitWidth: Math.max(compact ? 84 : 148, caption.implicitWidth + (compact ? 28 : 44))
    reach: Theme.touch

    Plate {
        color: Theme.shadow
        height: parent.height
        radius: face.radius
        visible: button.usable
        width: parent.width
        y: 3
    }
    Plate {
        id: face

        property color shade: button.pressed ? Qt.darker(button.tint, 1.15) : button.hovered ? Qt.lighter(button.tint, 1.14) : button.tint

        edgeColor: !button.usable ? Qt.darker(Theme.disabled, 1.1) : button.pale ? Theme.goldDark : Qt.darker(button.tint, 1.6)
        height: parent.height
        radius: Theme.radius
        width: parent.width
        y: button.pressed ? 2 : 0
        color: Qt.lighter(face.shade, button.usable && !button.pale ? 1.14 : 1)
        lowerColor: button.usable ? Qt.tint(face.shade, Qt.alpha(button.pale ? Theme.goldDark : Theme.ink, 0.16)) : face.shade
        Behavior on shade  {
            ColorAnimation {
                duration: Theme.quick
            }
        }

        Plate {
            anchors.fill: parent
            anchors.margins: 3
            edgeColor: !button.usable ? Theme.paper : button.kind === "gold" ? Theme.paperLight : Theme.gold
            opacity: button.usable ? 0.75 : 0.3
            radius: parent.radius - 3
        }
        Row {
            id: caption
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Loader {
                active: button.glyph !== ""
                anchors.verticalCenter: parent.verticalCenter

                sourceComponent: Glyph {
                    color: label.color
                    name: button.glyph
                    size: label.size
                }
            }
            Label {
                id: label
                color: button.pale && button.usable ? Theme.ink : Theme.paperLight
                size: button.compact ? Theme.bodyText - 1 : Theme.bodyText + 2
                text: button.text
            }
        }
    }
}
