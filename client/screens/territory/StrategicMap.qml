import Kit

// A tile's actions, one button each.
Dialog {
    title: "X:" + vm.X + ",Y:" + vm.Y

    Wrap {
        Layout.fillWidth: true

        Repeater {
            model: vm.MenuList

            ActionButton {
                command: row.ClickCommand
                kind: "secondary"
                text: row.Name
            }
        }
    }
}
