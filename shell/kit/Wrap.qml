import Kit

// Things in a line that breaks where it must.
Flow {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.gap
}
