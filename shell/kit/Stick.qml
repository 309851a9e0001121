import Kit

// An on-screen stick, which the engine reads by its name. It follows a finger of its own, or the mouse.
Plate {
    id: stick

    property string name
    // Each axis from -1 to 1, y down.
    readonly property vector2d lean: {
        const pull = Qt.vector2d(2 * finger.x / width - 1, 2 * finger.y / height - 1);
        return !finger.pressed ? Qt.vector2d(0, 0) : pull.length() > 1 ? pull.normalized() : pull;
    }

    edgeColor: Qt.alpha(Theme.paper, 0.8)
    edgeWidth: 2
    color: Qt.alpha(Theme.ink, finger.pressed ? 0.36 : 0.22)
    implicitHeight: 148
    implicitWidth: 148
    objectName: "stick"
    radius: width / 2

    onLeanChanged: Shell.tilt(name, lean.x, -lean.y)

    Plate {
        edgeColor: Theme.ink
        edgeWidth: 2
        color: Qt.alpha(Theme.paper, 0.88)
        height: width
        radius: width / 2
        width: stick.width * 0.42
        x: (stick.width - width) / 2 * (1 + stick.lean.x)
        y: (stick.height - height) / 2 * (1 + stick.lean.y)
    }
    Cover {
    }
    MultiPointTouchArea {
        anchors.fill: parent

        touchPoints: TouchPoint {
            id: finger
        }
    }
}
