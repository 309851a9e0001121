import Kit

// One troop of the imperial-city war: who leads it, how strong it is, when it arrives, and its orders.
Card {
    id: card

    // The rally's troops take no orders of their own.
    property bool orders: true

    Layout.fillWidth: true
    command: row.ClickCommand
    objectName: row.LeaderName

    HBox {
        VBox {
            Layout.fillWidth: true

            HBox {
                Label {
                    text: row.LeaderName
                }
                Hint {
                    Layout.fillWidth: true
                    text: row.FactionName
                }
                Tag {
                    color: Theme.lacquer
                    text: "集结"
                    visible: row.IsGroup
                }
                Tag {
                    color: Theme.jade
                    text: row.Status
                }
            }
            Hint {
                text: row.Detail
            }
        }
        Label {
            text: row.TimeStr
            tone: "gold"
            visible: row.TimeStr !== ""
        }
    }
    HBox {
        visible: card.orders

        Spacer {
        }
        ActionButton {
            command: row.SpeedCommand
            compact: true
            kind: "gold"
            text: "加速"
        }
        ActionButton {
            command: row.BackCommand
            compact: true
            kind: "secondary"
            text: "撤退"
        }
    }
}
