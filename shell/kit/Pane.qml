import Kit

// One side of a Split. Panes share the room by their weights; one of weight 0 takes what its content needs.
Item {
    id: pane

    default property alias content: column.data
    property real weight: 1
    property alias spacing: column.spacing
    readonly property bool stacked: parent.stacked === true

    Layout.fillHeight: weight > 0 || !stacked
    Layout.fillWidth: weight > 0 || stacked
    implicitHeight: weight > 0 && stacked ? 100 * weight : column.implicitHeight
    implicitWidth: weight > 0 ? 100 * weight : column.implicitWidth

    VBox {
        id: column
        height: Math.min(pane.height, Layout.maximumHeight)
        width: pane.width
    }
}
