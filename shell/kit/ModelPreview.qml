import Kit

// The living figure of a model, by its name: `ModelPreview { model: vm.ModelName }`. It stands at the bottom, as large as
// there is room for, with nothing behind it.
Item {
    id: preview

    property alias model: figure.model

    implicitHeight: 360
    implicitWidth: 270

    PreviewItem {
        id: figure
        anchors.bottom: parent.bottom
        height: Math.min(preview.height, preview.width * 4 / 3)
        width: preview.width
    }
}
