import Kit

// Art of the catalogue, fitted into its item. Without a key it is empty.
Item {
    id: picture

    property string key
    // Covers the item, cropped, instead of fitting into it.
    property bool cover: false
    property bool round: false
    property int size: 64

    implicitHeight: size
    implicitWidth: size

    Image {
        // Until the picture's anchors and bindings are all in place it has its implicit size, and a picture asked for
        // at that size would be rasterised only to be thrown away.
        property bool placed: false

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: placed && picture.key !== "" && picture.width > 0 && picture.height > 0 ? Shell.art(picture.key, Qt.size(picture.width * Shell.pixelRatio, picture.height * Shell.pixelRatio), picture.cover, picture.round) : ""

        Component.onCompleted: placed = true
    }
}
