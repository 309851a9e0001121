import Kit

RoundButton {
    id: button

    required property var row

    badge: row.Dot
    handle: row.Target
    icon: row.Icon
    text: row.Name
    visible: row.Shown

    Cover {
    }
    Tag {
        anchors.right: parent.right
        anchors.rightMargin: -8
        color: Theme.vermilion
        text: button.row.DotText
        visible: button.row.Dot && text !== ""
        y: -4
        z: 2
    }
    Loader {
        active: button.row.Sparkles
        anchors.fill: parent

        sourceComponent: Item {
            RotationAnimation on rotation  {
                duration: 5000
                from: 0
                loops: Animation.Infinite
                to: 360
            }

            Repeater {
                model: 3

                Glyph {
                    required property int index

                    color: Theme.goldLight
                    filled: true
                    name: "star"
                    size: 14
                    x: button.size / 2 * (1 + Math.cos(index * 2 * Math.PI / 3)) - size / 2
                    y: button.size / 2 * (1 + Math.sin(index * 2 * Math.PI / 3)) - size / 2
                }
            }
        }
    }
}
