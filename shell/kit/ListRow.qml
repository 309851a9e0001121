import Kit

// The usual row of a list: an icon or portrait, a title over a detail (both rich text), and children at the right.
Card {
    id: entry

    default property alias trailing: line.data
    property alias leading: start.data
    property string icon
    property var quality: -1
    property string portrait
    property alias title: titleLabel.rich
    property alias detail: detailLabel.rich

    padding: 10

    content: HBox {
        id: line
        Layout.minimumHeight: 42

        HBox {
            id: start
            Layout.fillWidth: false
            visible: children.length > 0
        }
        Loader {
            active: entry.icon !== ""
            visible: active

            sourceComponent: ItemIcon {
                icon: entry.icon
                quality: entry.quality
                size: 60
            }
        }
        Loader {
            active: entry.portrait !== ""
            visible: active

            sourceComponent: Portrait {
                key: entry.portrait
                size: 60
            }
        }
        VBox {
            Layout.preferredWidth: 100
            spacing: 2

            RichLabel {
                id: titleLabel
                lines: 1
                size: Theme.bodyText + 1
            }
            RichLabel {
                id: detailLabel
                lines: 2
                size: Theme.smallText + 1
                tone: "faded"
                visible: rich !== ""
            }
        }
    }
}
