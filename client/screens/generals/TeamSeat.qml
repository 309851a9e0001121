import Kit

// One position of a team: who stands on it, or that it is free.
Card {
    id: seat

    property var entry

    Layout.fillWidth: true
    Layout.preferredWidth: 120
    command: entry?.ClickCommand ?? null
    dark: entry?.IsReady ?? false
    padding: 6
    selected: entry?.Selected ?? false
    spacing: 2

    Label {
        centered: true
        size: Theme.smallText
        text: (entry?.PositionName ?? "") + (entry?.IsMajor ? " · 主将" : "")
        tone: "faded"
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.portrait ? 96 : 104

        ModelPreview {
            anchors.fill: parent
            model: entry?.ModelName ?? ""
            visible: entry?.IsReady ?? false
        }
        Glyph {
            anchors.centerIn: parent
            color: Theme.fadedInk
            name: "plus"
            size: 32
            visible: !(entry?.IsReady ?? false)
        }
    }
    Label {
        centered: true
        lines: 1
        text: entry?.SeatCaption ?? ""
    }
}
