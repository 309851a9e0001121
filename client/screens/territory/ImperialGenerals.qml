import Kit

// Generals of the war, each tapped to choose it.
ScrollList {
    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.minimumHeight: 200
    spacing: Theme.smallGap

    ListRow {
        command: row.SelectCommand
        detail: "战力 " + row.Power
        objectName: row.AnimalName
        portrait: row.ModelName
        selected: row.Selected
        title: row.AnimalName

        Stars {
            count: row.Star
            size: 18
        }
    }
}
