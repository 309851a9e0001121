import Kit

// Gains as name and value, under a heading, with a line for when there are none.
VBox {
    property alias title: heading.text
    property alias model: lines.model
    property string emptyText: "无"

    spacing: 2

    Heading {
        id: heading
        visible: text !== ""
    }
    Repeater {
        id: lines

        KeyValue {
            label: row.Name
            tone: "good"
            value: row.GainValue
        }
    }
    Hint {
        text: parent.emptyText
        visible: lines.count === 0
    }
}
