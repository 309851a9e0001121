import Kit

// A name and its value, which may be rich text. Children stand after the value.
HBox {
    property alias label: name.text
    property alias value: shown.rich
    property alias tone: shown.tone
    property int size: Theme.bodyText

    Layout.fillWidth: true
    Layout.minimumHeight: size + Theme.gap

    Label {
        id: name
        size: parent.size
        tone: "faded"
    }
    RichLabel {
        id: shown
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        horizontalAlignment: Text.AlignRight
        size: parent.size
    }
}
