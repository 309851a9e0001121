import Kit

// An announcement of the siege war.
Dialog {
    preferredWidth: 520
    title: vm.Title

    Label {
        Layout.fillWidth: true
        text: vm.Content
    }
}
