import Kit

// One tile of the region, edge to edge with its neighbours: its land drawn whole, open plain in pictures of its own;
// who holds it in a tint and a frame (gold the player's, lacquer a faction's, ink another player's outside any
// faction; jade would be the player's own faction, but the client is never told which that is, so every faction's
// tile reads as a rival's); the player's march bound for it as a pennant with its progress; its holder and level on a
// strip of ink.
Tappable {
    id: tile

    readonly property bool held: row.IsMaster || row.ShowFriendFlag || row.ShowEnemyFlag || row.HeldByOther
    readonly property color holder: row.IsMaster ? Theme.gold : row.ShowFriendFlag ? Theme.jade : row.ShowEnemyFlag ? Theme.lacquer : Theme.ink

    command: row.ClickCommand
    objectName: row.CellText

    clip: true

    // The art's own rim and rounded corners lie outside the tile, so that the land runs on into the next one.
    Picture {
        anchors.fill: parent
        anchors.margins: -Math.ceil(Math.max(tile.width, tile.height) * 0.07)
        cover: true
        key: row.Sprite
    }
    Plate {
        anchors.fill: parent
        color: Qt.rgba(tile.holder.r, tile.holder.g, tile.holder.b, row.IsMaster ? 0.16 : 0.22)
        visible: tile.held
    }
    Card {
        anchors.left: parent.left
        anchors.margins: 4
        anchors.top: parent.top
        color: Theme.inkVeil
        dark: true
        padding: 3
        spacing: 2
        visible: row.MarchTitle !== ""

        Label {
            lines: 1
            size: Theme.smallText
            text: "⚑ " + row.MarchTitle
            tone: "gold"
        }
        Bar {
            Layout.fillWidth: true
            Layout.preferredHeight: 6
            fill: Theme.gold
            value: row.MarchProgress
        }
    }
    Card {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 4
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
        anchors.margins: tile.held ? 1 : 0
        color: "transparent"
        edgeColor: tile.held ? tile.holder : Qt.rgba(0.35, 0.28, 0.16, 0.25)
        edgeWidth: row.IsMaster ? 4 : tile.held ? 2.5 : 1
        radius: 0
    }
}
