import Kit

// A surface that tells a swipe in one of four directions, and lets taps through to what it holds. Each direction runs
// its command: `upCommand` for a finger that moves up, and so on. A drag shorter than `reach` is no swipe.
Flickable {
    id: area

    property var upCommand
    property var downCommand
    property var leftCommand
    property var rightCommand
    property real reach: Theme.touch
    default property alias content: holder.data

    boundsBehavior: Flickable.DragOverBounds
    clip: true
    contentHeight: height
    contentWidth: width
    flickableDirection: Flickable.HorizontalAndVerticalFlick
    implicitHeight: holder.childrenRect.height
    implicitWidth: holder.childrenRect.width

    onDragEnded: {
        // The content has followed the finger, so its offset is the swipe, reversed.
        const dx = -contentX, dy = -contentY;
        if (Math.max(Math.abs(dx), Math.abs(dy)) < reach)
            return;
        const command = Math.abs(dx) > Math.abs(dy) ? (dx < 0 ? leftCommand : rightCommand) : (dy < 0 ? upCommand : downCommand);
        if (command)
            command.run();
    }

    Item {
        id: holder

        height: area.height
        width: area.width
    }
}
