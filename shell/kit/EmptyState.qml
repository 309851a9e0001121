import Kit

// Mountains and a moon, over a word on why there is nothing here.
Column {
    id: empty

    property alias text: label.text
    property bool pictured: true

    Layout.alignment: Qt.AlignCenter
    spacing: 8

    Drawing {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 96
        svg: `<circle cx="136" cy="26" r="15" fill="${Theme.gold}" opacity=".55"/><g fill="${label.color}">
            <path opacity=".22" d="M60 82c24-10 34-36 50-42 16 12 26 30 66 42z"/>
            <path opacity=".4" d="M6 82c28-12 38-50 58-62 14 14 20 30 30 36 10 8 20 20 38 26z"/></g>
            <path d="M22 89h58M96 89h46M56 94h60M24 30q5-5 9 0 4-5 9 0" fill="none" stroke="${label.color}" stroke-width="1.6" stroke-linecap="round" opacity=".55"/>`
        visible: empty.pictured
        width: 180
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        centered: true
        tone: "faded"
    }
}
