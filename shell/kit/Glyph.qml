import Kit

// A small sign in one colour.
Item {
    id: glyph

    property string name
    property color color: Theme.tone("", Theme.isOnDark(this))
    property int size: 24
    property bool filled: false

    implicitHeight: size
    implicitWidth: size

    Drawing {
        anchors.fill: parent
        box: Qt.size(24, 24)
        svg: `<path d="${Glyphs.path(glyph.name)}" fill="${glyph.filled ? glyph.color : "none"}" stroke="${glyph.color}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>`
    }
}
