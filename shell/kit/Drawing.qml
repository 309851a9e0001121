import Kit

// A piece of SVG of the kit's own, rasterised once for each size.
Image {
    property string svg
    property size box: Qt.size(width, height)

    source: width > 0 && height > 0 ? Shell.drawing(svg, box, Qt.size(width * Shell.pixelRatio, height * Shell.pixelRatio)) : ""
}
