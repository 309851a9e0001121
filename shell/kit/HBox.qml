import Kit

RowLayout {
    spacing: Theme.gap
}
