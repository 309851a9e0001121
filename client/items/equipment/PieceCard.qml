import Kit

// One piece of equipment: its icon, which a tap describes, its name and level, and its gains.
Card {
    id: card

    property alias icon: picture.icon
    property alias name: title.text
    property int level: 0
    property alias gains: lines.model
    property alias command: picture.command
    property alias caption: caption.text

    Layout.fillWidth: true
    dark: true

    HBox {
        spacing: Theme.padding

        ItemIcon {
            id: picture

            property var command

            size: 80

            Tappable {
                anchors.fill: parent
                command: picture.command
            }
        }
        VBox {
            spacing: Theme.smallGap

            Label {
                id: caption
                size: Theme.smallText
                tone: "faded"
            }
            Label {
                id: title
                lines: 1
                size: Theme.largeText
                tone: "gold"
            }
            Label {
                text: `${card.level}级`
            }
        }
    }
    GainLines {
        id: lines
        title: "基础属性"
    }
}
