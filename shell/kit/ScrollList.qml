import Kit

// A list that builds only the rows in view. Its delegate reads `row` and `index`, and gets the list's width.
Item {
    id: list

    default property Component delegate
    property alias model: rows.model
    property alias spacing: rows.spacing
    readonly property alias count: rows.count
    readonly property alias contentHeight: rows.contentHeight
    property bool horizontal: false
    // Keeps the last row in view as rows arrive and grow, unless the player has scrolled away from it. Turning it on
    // again follows once more.
    property bool followEnd: false
    property string emptyText: "暂无内容"
    property bool busy: false
    property var handle
    // Runs when the player starts to scroll.
    property var dragCommand

    Layout.fillHeight: !horizontal
    Layout.fillWidth: true
    implicitHeight: horizontal ? 140 : 280
    implicitWidth: 280

    onFollowEndChanged: {
        if (followEnd) {
            rows.following = true;
            Qt.callLater(rows.follow);
        }
    }

    WidgetLink {
        handle: list.handle
        item: list
        scrollArea: rows
    }
    ListView {
        id: rows

        property bool following: true

        function follow() {
            if (list.followEnd && following && !moving)
                positionViewAtEnd();
        }

        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        clip: true
        currentIndex: -1
        orientation: list.horizontal ? ListView.Horizontal : ListView.Vertical
        pixelAligned: true
        spacing: 8

        delegate: RowLoader {
            height: list.horizontal ? rows.height : undefined
            sourceComponent: list.delegate
            width: list.horizontal ? undefined : rows.width - 8
        }

        onContentHeightChanged: Qt.callLater(follow)
        onCountChanged: Qt.callLater(follow)
        onMovementEnded: following = atYEnd
        onMovementStarted: list.dragCommand?.run()

        ScrollMark {
            area: rows
        }
    }
    Placeholder {
        active: rows.count === 0
        busy: list.busy
        text: list.emptyText
    }
}
