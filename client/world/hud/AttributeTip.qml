import Kit

Item {
    // Beside the hero. The newest line stays in one place and pushes the older ones up.
    Column {
        spacing: 4
        x: Math.round(parent.width / 2 + (Theme.portrait ? 40 : 70))
        y: Math.round(parent.height / 2 + 30) - height

        Repeater {
            model: vm.ItemViewModel

            Plate {
                required property var row
                readonly property bool dark: true
                readonly property bool gain: row.Gain

                color: Theme.inkVeil
                height: 38
                opacity: row.Alpha
                radius: 19
                width: line.implicitWidth + 32

                HBox {
                    id: line
                    anchors.centerIn: parent
                    spacing: 8

                    RichLabel {
                        rich: row.TitleString
                    }
                    Label {
                        size: Theme.largeText
                        text: row.ValueString
                        tone: gain ? "good" : "bad"
                    }
                    Glyph {
                        color: Theme.tone(gain ? "good" : "bad", true)
                        name: gain ? "up" : "down"
                        size: 18
                    }
                }
            }
        }
    }
}
