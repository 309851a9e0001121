import Kit

// An item's picture on ink, in a frame of its quality's colour. Without an icon it is an empty slot.
Tappable {
    id: slot

    property string icon
    // What Theme.quality takes, or -1; `frame` sets the colour directly.
    property var quality: -1
    property color frame: quality === -1 ? Theme.fadedInk : Theme.quality(quality)
    // Small rich texts in the lower right and upper left corners.
    property string amount
    property string corner
    // Names an empty slot.
    property string placeholder
    property bool locked: false
    property bool selected: false
    property int size: 72
    readonly property bool dark: true

    implicitHeight: size
    implicitWidth: size
    interactive: !!command || !!handle

    Plate {
        anchors.fill: parent
        anchors.margins: -4
        edgeColor: Theme.isOnDark(slot) ? Theme.goldLight : Theme.lacquer
        edgeWidth: 3
        radius: Theme.radius + 4
        visible: slot.selected
    }
    Plate {
        anchors.fill: parent
        edgeColor: slot.hovered ? Qt.lighter(slot.frame, 1.3) : slot.frame
        edgeWidth: slot.icon !== "" ? 2.5 : 1
        color: Qt.tint(Theme.inkRaised, Qt.alpha(slot.frame, 0.12))
        opacity: slot.icon !== "" ? 1 : 0.55
        radius: Theme.radius
    }
    Picture {
        anchors.centerIn: parent
        key: slot.icon
        opacity: slot.locked ? 0.35 : 1
        scale: slot.pressed ? 0.9 : 1
        size: slot.size - 12
    }
    Loader {
        active: slot.locked
        anchors.centerIn: parent

        sourceComponent: Glyph {
            name: "lock"
            size: slot.size * 0.42
        }
    }
    Loader {
        active: slot.icon === "" && slot.placeholder !== "" && !slot.locked
        anchors.centerIn: parent

        sourceComponent: Label {
            size: Theme.smallText + 1
            text: slot.placeholder
        }
    }
    Loader {
        active: slot.corner !== ""
        x: 5
        y: 3

        sourceComponent: RichLabel {
            outlined: true
            rich: slot.corner
            size: Theme.smallText
            tone: "gold"
        }
    }
    Loader {
        active: slot.amount !== ""
        x: parent.width - width - 5
        y: parent.height - height - 3

        sourceComponent: RichLabel {
            outlined: true
            rich: slot.amount
            size: Theme.smallText
        }
    }
}
