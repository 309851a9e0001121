import Kit

// A word that can be tapped, for a lesser way out of a screen.
Tappable {
    id: link

    property alias text: label.text
    property alias size: label.size

    implicitHeight: 36
    implicitWidth: label.implicitWidth + Theme.gap
    reach: Theme.touch

    Label {
        id: label
        anchors.centerIn: parent
        font.underline: true
        opacity: link.pressed ? 0.6 : 1
        size: Theme.bodyText - 2
        tone: !link.usable ? "faded" : link.hovered ? "gold" : "accent"
    }
}
