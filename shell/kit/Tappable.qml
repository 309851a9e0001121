import Kit

// What every button, card and cell is built on: a tap runs its command and tells its handle.
Item {
    id: control

    property var command
    // One text, number or flag for the command.
    property var argument
    // A button handle of the view model: its listeners hear the taps, and it can carry a guide id or a badge.
    property var handle
    property bool badge: false
    property real badgeInset: 4
    // The least width and height that takes taps, for a control that looks smaller than a finger.
    property real reach: 0
    // Whether it takes taps at all; otherwise they go to what lies behind.
    property bool interactive: true
    readonly property bool usable: enabled && link.interactable && (!command || command.enabled)
    readonly property bool pressed: area.pressed && area.containsMouse && usable
    readonly property bool hovered: area.containsMouse && usable

    signal clicked

    function click() {
        if (!usable)
            return;
        // Any of these may take the control's row away, so all that they need is read first.
        const toRun = command, given = argument;
        Shell.acknowledgeTap();
        KeepClear.tap(control);
        link.click();
        clicked();
        if (toRun)
            toRun.run(given);
    }

    WidgetLink {
        id: link
        handle: control.handle
        item: control
    }
    MouseArea {
        id: area
        anchors.centerIn: parent
        cursorShape: control.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
        height: Math.max(control.height, control.reach)
        hoverEnabled: true
        visible: control.interactive
        width: Math.max(control.width, control.reach)

        onClicked: control.click()
        onPressAndHold: mouse => mouse.accepted = control.usable && link.longPress()
        onPressedChanged: link.setPressed(pressed && control.usable)
    }
    Loader {
        active: control.badge || link.badge
        x: control.width - width / 2 - control.badgeInset
        y: control.badgeInset - height / 2
        z: 1

        sourceComponent: RedDot {
        }
    }
}
