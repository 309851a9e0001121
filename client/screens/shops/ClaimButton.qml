import Kit

// A claim list row's button, with the ring of a reminder.
HBox {
    RedDot {
        visible: row.ShowRedRing
    }
    ActionButton {
        command: row.ClickCommand
        compact: true
        enabled: !row.Received
        kind: row.Claimable ? "primary" : "secondary"
        text: row.Tag
    }
}
