import Kit

// One setting: its name, and its controls after it.
Card {
    default property alias controls: line.data
    property alias name: label.text

    padding: 10

    content: HBox {
        id: line
        Layout.minimumHeight: Theme.touch
        spacing: Theme.padding

        Label {
            id: label
            Layout.leftMargin: Theme.smallGap
            Layout.preferredWidth: 92
            size: Theme.bodyText + 2
        }
    }
}
