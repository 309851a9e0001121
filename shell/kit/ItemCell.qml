import Kit

// A card for a grid: a heading, an item's icon, and a caption or, in its place, a tag that calls for a tap.
Card {
    id: cell

    property string heading
    property alias icon: picture.icon
    property alias quality: picture.quality
    property alias frame: picture.frame
    property alias amount: picture.amount
    property alias corner: picture.corner
    property alias locked: picture.locked
    property alias iconSize: picture.size
    property string caption
    property string tag
    property color tagColor: Theme.lacquer
    // A seal across it, such as 已领. It dims the cell.
    property string stamp
    property alias highlighted: cell.selected

    Layout.fillWidth: false
    dimmed: stamp !== ""
    implicitWidth: 116
    padding: 8
    spacing: 4

    data: Loader {
        active: cell.stamp !== ""
        anchors.centerIn: parent

        sourceComponent: Stamp {
            text: cell.stamp
        }
    }

    LineLabel {
        centered: true
        size: Theme.smallText + 1
        text: cell.heading
        tone: "faded"
        visible: text !== ""
    }
    ItemIcon {
        id: picture
        Layout.alignment: Qt.AlignHCenter
    }
    RichLabel {
        Layout.preferredHeight: 28
        centered: true
        lines: 1
        rich: cell.caption
        size: Theme.smallText + 2
        visible: cell.tag === "" && rich !== ""
    }
    Loader {
        Layout.fillWidth: true
        active: cell.tag !== ""
        visible: active

        sourceComponent: Tag {
            color: cell.tagColor
            text: cell.tag
        }
    }
}
