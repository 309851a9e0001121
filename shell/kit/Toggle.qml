import Kit

// A switch, or with `box` a tick box. A tap writes the new state to `bind` and gives it to `command`.
Tappable {
    id: toggle

    property string text
    property var bind
    property bool checked: bind ? bind.value : chosen
    property bool chosen: false
    property bool box: false

    argument: !checked
    implicitHeight: Theme.touch
    implicitWidth: track.width + (text !== "" ? label.implicitWidth + Theme.gap : 0)
    opacity: usable ? 1 : 0.5

    onClicked: {
        chosen = !checked;
        if (bind)
            bind.value = !bind.value;
    }

    Plate {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        edgeColor: toggle.hovered ? Theme.gold : toggle.checked ? Qt.darker(Theme.jade, 1.3) : Theme.fadedInk
        color: toggle.checked ? Theme.jade : toggle.box ? Theme.paperLight : Theme.paperEdge
        height: toggle.box ? 28 : 32
        radius: toggle.box ? 5 : height / 2
        width: toggle.box ? 28 : 60

        Behavior on color  {
            ColorAnimation {
                duration: Theme.quick
            }
        }

        Glyph {
            anchors.centerIn: parent
            color: Theme.paperLight
            name: "check"
            size: 22
            visible: toggle.box && toggle.checked
        }
        Plate {
            edgeColor: Theme.goldDark
            color: Theme.paperLight
            height: 26
            radius: 13
            visible: !toggle.box
            width: 26
            x: toggle.checked ? 31 : 3
            y: 3

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
        x: track.width + Theme.gap
    }
}
