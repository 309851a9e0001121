import Kit

// A form or table of a few fixed things: two columns in landscape, one in portrait.
GridLayout {
    columnSpacing: 2 * Theme.padding
    columns: Theme.portrait ? 1 : 2
    rowSpacing: Theme.smallGap
}
