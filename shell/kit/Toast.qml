import Kit

// A short message in rich text, on a strip of ink. It takes no taps.
Plate {
    id: toast

    readonly property bool dark: true
    property alias rich: label.rich
    property real maximumWidth: Theme.portrait ? 660 : 900

    Layout.alignment: Qt.AlignHCenter
    edgeColor: Theme.gold
    color: Qt.alpha(Theme.ink, 0.92)
    implicitHeight: label.height + 22
    implicitWidth: label.width + 64
    radius: 23

    RichLabel {
        id: label
        anchors.centerIn: parent
        centered: true
        size: Theme.bodyText + 1
        width: Math.min(natural.implicitWidth + 1, toast.maximumWidth - 64)
    }
    RichLabel {
        id: natural
        rich: label.rich
        size: label.size
        visible: false
    }
}
