import Kit

Item {
    id: panel

    readonly property bool general: vm.GeneralsTurn
    readonly property var commands: general ? vm.GeneralCommands.rows : vm.CharacterCommands.rows
    // In landscape those that don't fit beside the chat bar climb the right edge.
    readonly property int inRow: Theme.portrait ? 8 : 5

    component CommandButton: RoundButton {
        required property int index
        property int place: index
        readonly property var setter: panel.commands[place]

        handle: setter?.btn
        icon: setter?.Icon ?? ""
        text: setter?.Text ?? ""
    }

    InkBox {
        padding: 8
        x: Theme.portrait ? parent.width - width - Theme.padding : Math.round((parent.width - width) / 2)
        y: Theme.portrait ? corner.y - height - Theme.padding : 68

        GridLayout {
            Layout.leftMargin: Theme.smallGap
            Layout.rightMargin: Theme.smallGap
            columnSpacing: Theme.gap
            columns: Theme.portrait ? 1 : 2
            rowSpacing: 0

            Label {
                size: Theme.bodyText + 2
                text: panel.general ? "请为武将下令" : "请为人物下令"
                tone: panel.general ? "good" : "gold"
            }
            Hint {
                text: "选择指令，或直接点击敌人"
            }
        }
    }
    BottomCorner {
        id: corner
        spacing: Theme.padding

        Repeater {
            model: Math.max(0, panel.commands.length - panel.inRow)

            CommandButton {
                Layout.alignment: Qt.AlignRight
                place: panel.commands.length - 1 - index
                size: 64
            }
        }
        Row {
            layoutDirection: Qt.RightToLeft
            spacing: Theme.portrait ? 10 : 18

            Repeater {
                model: Math.min(panel.commands.length, panel.inRow)

                CommandButton {
                    selected: index === 0
                    size: Theme.portrait ? 76 : 84
                }
            }
        }
    }
}
