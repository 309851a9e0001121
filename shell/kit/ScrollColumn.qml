import Kit

// A column that scrolls when it is taller than its room.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property var handle

    Layout.fillHeight: true
    Layout.fillWidth: true
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: column.implicitHeight + 4
    implicitHeight: 280
    implicitWidth: 280
    interactive: contentHeight > height
    pixelAligned: true

    WidgetLink {
        handle: area.handle
        item: area
        scrollArea: area
    }
    VBox {
        id: column
        width: area.width - 8
    }
    ScrollMark {
        area: area
    }
}
