import Kit

Panel {
    // Only an answer closes it, if there is one to give.
    closable: answers.count === 0
    preferredWidth: 760
    title: "答题"

    HBox {
        spacing: Theme.margin

        Portrait {
            key: vm.NpcSprite
            size: 112
        }
        VBox {
            spacing: Theme.smallGap

            Label {
                text: vm.NpcName
                tone: "accent"
            }
            RichLabel {
                lines: 5
                rich: vm.Question
                size: Theme.largeText
            }
        }
    }
    Divider {
    }
    Repeater {
        id: answers
        model: vm.ItemList

        ListRow {
            required property var row

            command: row.ClickCommand
            selected: row.Selected
            title: row.Content

            leading: Tag {
                implicitHeight: 36
                implicitWidth: 36
                text: row.Flag
            }
        }
    }
}
