import Kit

// A sum of money or goods on ink: an icon or a name, then rich text.
Plate {
    readonly property bool dark: true
    property alias icon: picture.key
    property alias label: name.text
    property alias value: number.rich

    color: Theme.inkRaised
    implicitHeight: 34
    implicitWidth: line.implicitWidth + 26
    radius: height / 2

    HBox {
        id: line
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Picture {
            id: picture
            size: 26
            visible: key !== ""
        }
        Label {
            id: name
            size: Theme.smallText + 1
            tone: "gold"
            visible: text !== ""
        }
        RichLabel {
            id: number
            size: Theme.bodyText - 1
        }
    }
}
