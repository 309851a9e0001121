import Kit
import "../../items"

// A reward of a running total, with its items and its claim: the recharge centre's and the lottery's.
Card {
    HBox {
        Label {
            Layout.preferredWidth: Theme.portrait ? 160 : 220
            lines: 2
            text: row.AwardName
        }
        Wrap {
            Layout.fillWidth: true

            Repeater {
                model: row.PropList

                PropIcon {
                }
            }
        }
        ActionButton {
            command: row.ClickCommand
            compact: true
            kind: row.Claimable ? "primary" : "secondary"
            text: row.Tag
        }
    }
}
