import Kit

// A line of a ranking, or its header: the place, the holder and the columns that the page gives, as wide as their
// weights. The player's own line stands out.
TableRow {
    property bool mine: false
    property string place
    property string name
    property var values: []

    cells: [place, name].concat(values)
    dark: mine
    weights: [1, 3].concat(values.map(() => 2))
}
