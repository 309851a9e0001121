import Kit

// A line of a ranking, or its header: the place, the holder and the columns that the page gives, as wide as their
// weights. Names are shown as they stand. The player's own line stands out; a line with a command can be tapped.
Card {
    id: entry

    default property alias trailing: line.data
    property bool header: false
    property bool mine: false
    property string name
    property string place
    property var values: []
    property var weights: []

    Layout.rightMargin: header ? 8 : 0
    dark: header
    padding: 4
    selected: mine

    content: HBox {
        id: line
        Layout.minimumHeight: entry.header ? 28 : Theme.touch - 2 * entry.padding
        spacing: 0

        RichLabel {
            Layout.fillWidth: true
            Layout.preferredWidth: entry.weights[0] ?? 1
            centered: true
            lines: 1
            rich: entry.place
            size: entry.header ? Theme.smallText + 2 : Theme.bodyText
            tone: entry.header ? "gold" : ""
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: entry.weights[1] ?? 3
            centered: true
            lines: 1
            size: entry.header ? Theme.smallText + 2 : Theme.bodyText
            text: entry.name
            tone: entry.header ? "gold" : ""
        }
        Repeater {
            model: entry.values.length

            Label {
                Layout.fillWidth: true
                Layout.preferredWidth: entry.weights[index + 2] ?? 2
                centered: true
                lines: 1
                size: entry.header ? Theme.smallText + 2 : Theme.bodyText
                text: entry.values[index] ?? ""
                tone: entry.header ? "gold" : ""
            }
        }
    }
}
