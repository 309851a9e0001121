import Kit

// Shows how far a list or text is scrolled, while there is more than fits.
Plate {
    required property Flickable area

    color: Theme.gold
    height: Math.max(28, area.visibleArea.heightRatio * area.height)
    opacity: area.moving ? 1 : 0.6
    parent: area
    radius: 2
    visible: area.contentHeight > area.height + 1
    width: 4
    x: area.width - width
    y: Math.max(0, Math.min(1, area.visibleArea.yPosition / Math.max(0.001, 1 - area.visibleArea.heightRatio))) * (area.height - height)
}
