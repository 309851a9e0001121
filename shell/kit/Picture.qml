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
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: picture.key !== "" && picture.width > 0 && picture.height > 0 ? Shell.art(picture.key, Qt.size(picture.width * Shell.pixelRatio, picture.height * Shell.pixelRatio), picture.cover, picture.round) : ""
    }
}
