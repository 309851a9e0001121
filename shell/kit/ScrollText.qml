import Kit

// Rich text of any length. When centred, it stands in the middle of its room while it fits.
ScrollColumn {
    id: page

    property alias rich: label.rich
    property alias size: label.size
    property alias centered: label.centered

    topMargin: centered ? Math.max(0, Math.floor((height - contentHeight) / 2)) : 0

    onTopMarginChanged: contentY = -topMargin

    RichLabel {
        id: label
        lineHeight: 1.2
    }
}
