import Kit

// A turning brush stroke, while an answer is awaited.
Column {
    id: busy

    property string text: "请稍候…"

    Layout.alignment: Qt.AlignCenter
    spacing: 8

    Drawing {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 52
        svg: `<path d="M26 3a23 23 0 1 1-21 14 20.5 20 0 1 0 21-7 3.5 3.5 0 0 1 0-7z" fill="${Theme.tone("accent", label.onDark)}"/>`
        width: 52

        RotationAnimation on rotation  {
            duration: 1200
            from: 360
            loops: Animation.Infinite
            running: busy.visible
            to: 0
        }
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        text: busy.text
        tone: "faded"
    }
}
