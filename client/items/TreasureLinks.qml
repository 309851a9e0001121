import Kit

// Buttons to the screens that upgrade and refine divine weapons or artifacts, under the parts in those modes.
Wrap {
    visible: links.count > 0

    Repeater {
        id: links
        model: vm.TreasureLinkList

        ActionButton {
            command: row.ClickCommand
            compact: true
            kind: "secondary"
            text: row.Title
        }
    }
}
