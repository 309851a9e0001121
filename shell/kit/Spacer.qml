import Kit

// Takes the spare room of a row or a column.
Item {
    Layout.fillHeight: parent instanceof ColumnLayout
    Layout.fillWidth: true
}
