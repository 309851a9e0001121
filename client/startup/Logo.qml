import Kit

// The game's name in brush script, with its seal.
Item {
    implicitHeight: 190
    implicitWidth: 520

    // Filling the outlines of text this large costs more than the rest of the first frame, so the wordmark is painted
    // from the picture of itself that the build makes, wherever a unit of the layout is one pixel. Elsewhere a picture
    // would blur, and the text is laid out instead.
    Item {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -18
        implicitHeight: picture.visible ? picture.implicitHeight : text.implicitHeight
        implicitWidth: picture.visible ? picture.implicitWidth : text.implicitWidth

        Image {
            id: picture
            smooth: false
            source: Shell.pixelRatio === 1 ? "image://held/wordmark" : ""
            visible: status === Image.Ready
        }
        Loader {
            id: text
            active: !picture.visible
            sourceComponent: Component {
                Wordmark {
                }
            }
        }
    }
    Plate {
        anchors.left: name.right
        anchors.leftMargin: 6
        color: Theme.lacquer
        edgeColor: Theme.paperLight
        height: 72
        radius: 5
        width: 38
        y: 52

        Label {
            anchors.fill: parent
            centered: true
            color: Theme.paperLight
            lineHeight: 0.9
            size: Theme.largeText
            text: "烽\n烟"
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: name.bottom
        color: Theme.lacquer
        font.letterSpacing: 8
        size: Theme.largeText
        text: "— VESK —"
    }
}
