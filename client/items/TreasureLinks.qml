import Kit

// Buttons to the screens that upgrade and refine divine weapons or artifacts, under the parts in those modes. The plain
// mode has none; their room stays, saying `hint`, so that nothing around them moves as the mode changes.
Item {
    id: room

    property string hint

    Layout.fillWidth: true
    implicitHeight: Math.max(line.implicitHeight, buttons.implicitHeight)
    implicitWidth: Math.max(line.implicitWidth, note.implicitWidth)

    // One line of buttons, shown or not.
    ActionButton {
        id: line
        compact: true
        text: "炼化"
        visible: false
    }
    Wrap {
        id: buttons
        width: room.width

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
    Hint {
        id: note
        anchors.verticalCenter: parent.verticalCenter
        text: room.hint
        visible: links.count === 0
        width: room.width
    }
}
