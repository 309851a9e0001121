import Kit

// One march of a queue: what it does, where, its bar and time, and its orders.
Card {
    Layout.fillWidth: true
    command: row.ClickCommand
    objectName: row.Title

    HBox {
        Picture {
            key: "攻城战_" + row.ResourceType
            size: 40
        }
        VBox {
            Layout.fillWidth: true

            Label {
                text: row.Title
            }
            Hint {
                text: row.Target
            }
        }
    }
    Bar {
        Layout.fillWidth: true
        text: row.RemainTime
        value: row.ProgressBar
    }
    HBox {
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
            enabled: row.CanReturn
            kind: "secondary"
            text: "返回"
        }
    }
}
