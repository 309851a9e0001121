import Kit

// A patch of paper (or, when dark, of ink) that holds a column. With a command it can be tapped.
Tappable {
    id: card

    default property alias content: column.data
    property bool dark: false
    property bool selected: false
    property bool dimmed: false
    property int padding: Theme.gap
    property alias spacing: column.spacing
    property alias color: face.color
    // Marks it as the card that holds a tapped control, which the app-wide messages keep clear of.
    readonly property bool isCard: true
    // What is selected is what a message most likely reports on.
    readonly property bool held: selected && visible

    Component.onCompleted: KeepClear.hold(card, held)
    Component.onDestruction: KeepClear.hold(card, false)
    onHeldChanged: KeepClear.hold(card, held)

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    implicitWidth: column.implicitWidth + 2 * padding
    interactive: !!command || !!handle

    Plate {
        id: face
        anchors.fill: parent
        edgeColor: card.selected ? (card.dark ? Theme.goldLight : Theme.lacquer) : card.hovered || card.dark ? Theme.gold : Theme.paperEdge
        edgeWidth: card.selected ? 3 : 1
        color: {
            if (card.pressed)
                return card.dark ? Theme.ink : Theme.paperEdge;
            if (card.selected)
                return card.dark ? Theme.inkRaised : Theme.paperLight;
            if (card.hovered)
                return card.dark ? Theme.inkRaised : Qt.lighter(Theme.paperDark, 1.04);
            return card.dark ? Qt.lighter(Theme.ink, 1.35) : Theme.paperDark;
        }
        radius: Theme.radius
    }
    VBox {
        id: column
        height: Math.min(card.height - 2 * card.padding, Layout.maximumHeight)
        opacity: card.dimmed ? 0.45 : 1
        spacing: Theme.smallGap
        width: card.width - 2 * card.padding
        x: card.padding
        y: card.padding
    }
}
