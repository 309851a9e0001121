import Kit

// One tile of the region: its land drawn whole, and its holder and level on a strip of ink. The player's own tiles
// wear a gold frame.
Tappable {
    id: tile

    command: row.ClickCommand
    objectName: row.CellText

    Picture {
        anchors.fill: parent
        anchors.margins: 1
        cover: true
        key: row.Sprite
    }
    Card {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 3
        anchors.right: parent.right
        color: Theme.inkVeil
        dark: true
        padding: 2
        spacing: 0
        visible: row.Caption !== ""

        Label {
            Layout.fillWidth: true
            centered: true
            lines: 1
            size: Theme.smallText
            text: row.Caption
            tone: row.IsMaster ? "gold" : ""
        }
        Label {
            Layout.fillWidth: true
            centered: true
            lines: 1
            size: Theme.smallText
            text: row.Badge
            tone: row.ShowEnemyFlag ? "bad" : "good"
            visible: row.Badge !== ""
        }
    }
    Plate {
        anchors.fill: parent
        color: "transparent"
        edgeColor: row.IsMaster ? Theme.gold : Theme.paperEdge
        edgeWidth: row.IsMaster ? 4 : 1
        radius: 6
    }
}
