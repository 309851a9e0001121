import Kit

// Where each step of a command appears, so that the thumb stays in one place: beside the chat bar, or above it.
VBox {
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.portrait ? 134 : Theme.padding
    anchors.right: parent.right
    anchors.rightMargin: Theme.padding
}
