import Kit

// Writes its value to `bind`. `command` gets every change, those made by code too.
Item {
    id: slider

    property var bind
    property var command
    property real value: bind ? bind.value : chosen
    property real chosen: from
    property real from: 0
    property real to: 1
    // 0 for no steps.
    property real step: 0
    readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    property bool ready: false

    function dragTo(x) {
        const exact = Math.max(0, Math.min(1, (x - knob.width / 2) / (width - knob.width))) * (to - from);
        chosen = Math.min(to, from + (step > 0 ? Math.round(exact / step) * step : exact));
        if (bind)
            bind.value = chosen;
    }

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    implicitWidth: 220
    opacity: enabled ? 1 : 0.5

    Component.onCompleted: ready = true
    onValueChanged: if (ready && command)
        command.run(value)

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.inkRaised
        height: 8
        radius: 4
        width: parent.width

        Plate {
            color: Theme.lacquer
            height: parent.height
            radius: parent.radius
            width: knob.x + knob.width / 2
        }
    }
    Plate {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        edgeColor: Theme.goldDark
        edgeWidth: 2
        color: area.containsMouse ? Theme.goldLight : Theme.gold
        height: 30
        radius: 15
        width: 30
        x: slider.position * (slider.width - width)

        Rectangle {
            anchors.centerIn: parent
            color: Theme.inkRaised
            height: 8
            width: 8
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        preventStealing: true

        onPositionChanged: mouse => {
            if (pressed)
                slider.dragTo(mouse.x);
        }
        onPressed: mouse => slider.dragTo(mouse.x)
    }
}
