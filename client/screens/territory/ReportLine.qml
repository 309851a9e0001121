import Kit

// One count of both sides of a report.
TableRow {
    property string what
    property var attacker
    property var defender

    Layout.fillWidth: true
    cells: [what, attacker, defender]
    weights: [2, 3, 3]
}
