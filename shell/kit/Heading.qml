import Kit

// The heading of a section. Children stand at its right end.
HBox {
    property alias text: label.text

    spacing: 8

    Plate {
        color: label.color
        implicitHeight: 9
        implicitWidth: 9
        rotation: 45
    }
    Label {
        id: label
        size: Theme.bodyText + 2
        tone: "accent"
    }
    Divider {
    }
}
