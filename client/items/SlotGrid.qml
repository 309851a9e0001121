import Kit

// One tab of the bag's slots.
CellGrid {
    cellWidth: 84
    square: true

    ItemIcon {
        amount: row.ShowAmount ? row.Amount : ""
        command: row.ClickCommand
        corner: row.Label
        icon: row.Sprite
        locked: row.Locked
        objectName: row.Name
        quality: row.IsUiReady ? row.Quality : -1
        selected: row.Selected
        size: width

        Label {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3
            outlined: true
            size: Theme.smallText
            text: "绑"
            tone: "bad"
            visible: row.Bind
            x: 5
        }
    }
}
