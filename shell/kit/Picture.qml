import Kit

// Art of the catalogue, fitted into its item. Without a key it is empty.
Item {
    id: picture

    property string key
    // Covers the item, cropped, instead of fitting into it.
    property bool cover: false
    property bool round: false
    property int size: 64
    // Until its anchors and bindings are all in place the item has its implicit size, and a picture asked for at that
    // size would be rasterised only to be thrown away.
    property bool complete: false

    implicitHeight: size
    implicitWidth: size

    Component.onCompleted: complete = true

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: picture.complete && picture.key !== "" && picture.width > 0 && picture.height > 0 ? Shell.art(picture.key, Qt.size(picture.width * Shell.pixelRatio, picture.height * Shell.pixelRatio), picture.cover, picture.round) : ""
    }
}
