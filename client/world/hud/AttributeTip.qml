import Kit

Item {
    id: tips

    // Beside the hero. The newest line stays in one place and pushes the older ones up.
    Column {
        id: lines

        // Where its foot may stand, as shares of the height: beside the hero first.
        readonly property var feet: [0.5, 0.3, 0.8]
        // The lane that keeps clear of titles, of what is selected and of the last tap, settled after a change.
        property int lane: 0

        function place() {
            if (height <= 0)
                return lane = 0;
            lane = KeepClear.lane(tips, x, width, height, feet.map(foot => Math.round(tips.height * foot) + 30 - height), lane);
        }

        spacing: 4
        x: Math.round(parent.width / 2 + (Theme.portrait ? 40 : 70))
        y: Math.round(parent.height * feet[lane] + 30) - height
        onHeightChanged: Qt.callLater(place)
        onWidthChanged: Qt.callLater(place)

        Connections {
            function onChanged() {
                Qt.callLater(lines.place);
            }

            target: KeepClear
        }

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
