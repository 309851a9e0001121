import Kit

// One group of the dock's buttons, with the small button that folds it away towards the screen's edge.
Grid {
    id: bar

    property var group
    property int size: 64
    property bool upright: false
    // Whether the folding button comes before the others.
    property bool foldsBack: true
    property bool open
    property var fold
    property var unfold
    property string name
    readonly property int count: group.rows.filter(row => row.Shown).length

    columns: upright ? 1 : 2
    horizontalItemAlignment: Grid.AlignHCenter
    layoutDirection: foldsBack ? Qt.LeftToRight : Qt.RightToLeft
    spacing: 8
    verticalItemAlignment: Grid.AlignVCenter
    visible: count > 0

    Item {
        height: bar.upright ? 32 : bar.size
        width: bar.upright ? bar.size : 32

        RoundButton {
            anchors.centerIn: parent
            argument: !bar.open
            command: bar.open ? bar.fold : bar.unfold
            glyph: bar.upright ? (bar.open ? "up" : "down") : bar.open === bar.foldsBack ? "back" : "next"
            objectName: bar.name
            opacity: 0.85
            size: 32

            Cover {
            }
        }
    }
    Grid {
        columns: bar.upright ? 1 : Math.max(1, bar.count)
        layoutDirection: Qt.LeftToRight
        spacing: bar.upright ? 12 : 7
        visible: bar.open

        Repeater {
            model: bar.group

            DockButton {
                size: bar.size
            }
        }
    }
}
