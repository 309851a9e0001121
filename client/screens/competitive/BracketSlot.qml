import Kit

// One place of the bracket: the entrant's portrait, name and faction, and whether they won the match.
Card {
    property var slot: null

    // Every place of a stage is as wide as the others, whoever holds it.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 52
    command: slot?.ClickCommand ?? null
    dimmed: (slot?.ActorName ?? "") === ""
    padding: Theme.smallGap
    selected: slot?.IsWinner ?? false

    HBox {
        Picture {
            key: slot?.Sprite ?? ""
            round: true
            size: 40
            visible: (slot?.Sprite ?? "") !== ""
        }
        VBox {
            Layout.fillWidth: true
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: (slot?.ActorName ?? "") === "" ? "虚位以待" : slot.ActorName
            }
            Label {
                size: Theme.smallText
                text: slot?.FactionName ?? ""
                tone: "faded"
                visible: text !== ""
            }
        }
        Tag {
            color: Theme.jade
            text: "胜"
            visible: slot?.IsWinner ?? false
        }
    }
}
