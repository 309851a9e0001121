import Kit

// A grid that builds only the cells in view, with as many columns as fit. Its delegate reads `row` and `index`.
Item {
    id: grid

    default property Component delegate
    property alias model: cells.model
    readonly property alias count: cells.count
    // The least width of a cell; cells stretch to fill the row.
    property real cellWidth: 116
    property real cellHeight: 124
    // Makes cells as tall as they come out wide.
    property bool square: false
    property int columns: Math.max(1, Math.floor((width - 8 + spacing) / (cellWidth + spacing)))
    property real spacing: 10
    property string emptyText: "暂无内容"
    property bool busy: false
    property var handle

    Layout.fillHeight: true
    Layout.fillWidth: true
    implicitHeight: 280
    implicitWidth: 280

    WidgetLink {
        handle: grid.handle
        item: grid
        scrollArea: cells
    }
    GridView {
        id: cells
        anchors.fill: parent
        anchors.margins: -grid.spacing / 2
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        cellHeight: grid.square ? cellWidth : grid.cellHeight + grid.spacing
        cellWidth: Math.max(Theme.touch, Math.floor(width / grid.columns))
        clip: true
        currentIndex: -1
        pixelAligned: true

        delegate: RowLoader {
            height: cells.cellHeight - grid.spacing
            sourceComponent: grid.delegate
            transform: centring
            width: cells.cellWidth - grid.spacing
        }

        Translate {
            id: centring
            x: grid.spacing / 2
            y: grid.spacing / 2
        }
        ScrollMark {
            area: cells
        }
    }
    Placeholder {
        active: cells.count === 0
        busy: grid.busy
        text: grid.emptyText
    }
}
