import Kit

// The five parts, in a row above the panel.
GridLayout {
    property alias model: slots.model

    columnSpacing: Theme.smallGap
    columns: 5
    rowSpacing: Theme.smallGap

    Repeater {
        id: slots

        ItemCell {
            Layout.fillWidth: true
            caption: row.LevelText
            command: row.ClickCommand
            heading: row.Part
            highlighted: row.Selected
            icon: row.Sprite
            iconSize: 56
        }
    }
}
