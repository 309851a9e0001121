import Kit

// A list of GainItemViewModel under a heading, if wanted with their quality bars.
VBox {
    id: gains

    property alias title: heading.text
    property alias model: lines.model
    property bool bars: false

    spacing: 2

    Heading {
        id: heading
        visible: text !== ""
    }
    Repeater {
        id: lines

        HBox {
            KeyValue {
                label: row.Name
                tone: "good"
                value: row.GainValue
            }
            Bar {
                Layout.fillWidth: false
                fill: gains.bars && row.Perfect ? Theme.gold : Theme.jade
                implicitWidth: 200
                text: gains.bars && row.Perfect ? "极品" : " "
                value: gains.bars ? row.ProgressBar : 0
                visible: gains.bars
            }
        }
    }
}
