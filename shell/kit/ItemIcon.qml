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
    // What the frame and the placeholder follow, rather than the icon itself: a row of a refilled list changes its
    // icon far more often than whether it has one.
    readonly property bool empty: icon === ""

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
        edgeWidth: slot.empty ? 1 : 2.5
        color: Qt.tint(Theme.inkRaised, Qt.alpha(slot.frame, 0.12))
        opacity: slot.empty ? 0.55 : 1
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
        active: slot.empty && slot.placeholder !== "" && !slot.locked
        anchors.centerIn: parent

        sourceComponent: Label {
            size: Theme.smallText + 1
            text: slot.placeholder
        }
    }
    // The corner texts sit on plates of their own, so that they read on any art.
    component Mark: Plate {
        property alias rich: text.rich
        property alias tone: text.tone
        readonly property bool dark: true

        color: Qt.alpha(Theme.ink, 0.88)
        edgeColor: Qt.alpha(slot.frame, 0.8)
        edgeWidth: 1
        implicitHeight: text.implicitHeight
        implicitWidth: text.implicitWidth + 8
        radius: 4

        RichLabel {
            id: text
            anchors.centerIn: parent
            size: Theme.smallText
        }
    }

    Loader {
        active: slot.corner !== ""
        x: 2
        y: 2

        sourceComponent: Mark {
            rich: slot.corner
            tone: "gold"
        }
    }
    Loader {
        active: slot.amount !== ""
        x: parent.width - width - 2
        y: parent.height - height - 2

        sourceComponent: Mark {
            rich: slot.amount
        }
    }
}
