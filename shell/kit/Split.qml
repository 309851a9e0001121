import Kit

// Side by side in landscape, one above the other in portrait.
GridLayout {
    property bool stacked: Theme.portrait

    columnSpacing: Theme.padding
    flow: stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: Theme.gap
}
