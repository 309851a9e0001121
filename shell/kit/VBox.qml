import Kit

ColumnLayout {
    spacing: Theme.gap
}
