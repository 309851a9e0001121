import Kit

// A row of a table, or its header: rich texts in columns as wide as their weights. Children stand at its right.
Card {
    id: entry

    default property alias trailing: line.data
    property var cells: []
    property var weights: []
    property bool header: false

    // A header lines up with the rows of the list below it, which leave room for the scroll mark.
    Layout.rightMargin: header ? 8 : 0
    dark: header
    padding: 4

    content: HBox {
        id: line
        Layout.minimumHeight: entry.header ? 28 : Theme.touch - 2 * entry.padding
        spacing: 0

        Repeater {
            model: entry.cells.length

            RichLabel {
                Layout.fillWidth: true
                Layout.preferredWidth: entry.weights[index] ?? 1
                centered: true
                lines: 1
                rich: entry.cells[index] ?? ""
                size: entry.header ? Theme.smallText + 2 : Theme.bodyText
                tone: entry.header ? "gold" : ""
            }
        }
    }
}
