import Kit

// The head of an item's dialog: its icon and name, and under the name the children, which are tags.
Card {
    id: header

    default property alias tags: line.data
    property alias icon: picture.icon
    property alias quality: picture.quality
    property alias name: title.text

    dark: true

    content: HBox {
        spacing: Theme.padding

        ItemIcon {
            id: picture
            size: 88
        }
        VBox {
            Label {
                id: title
                color: Qt.lighter(picture.frame, 1.25)
                lines: 1
                size: Theme.largeText + 2
            }
            Wrap {
                id: line
                spacing: Theme.smallGap
            }
        }
    }
}
