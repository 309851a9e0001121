import Kit

// A small panel that is as tall as its content, under a message in rich text.
Panel {
    id: dialog

    property string message

    preferredHeight: contentHeight + chrome
    preferredWidth: 600

    ScrollText {
        Layout.fillHeight: true
        Layout.minimumHeight: 84
        centered: true
        implicitHeight: contentHeight
        rich: dialog.message
        size: Theme.bodyText + 2
        visible: dialog.message !== ""
    }
}
