import Kit

// A label of one line, cut with an ellipsis where it does not fit: a name on a card of a list. It looks as a Label of
// one line does, and a text that any such label has shown before costs nothing to lay out again.
TextLine {
    readonly property bool onDark: Theme.isOnDark(this)
    // As a Label's.
    property string tone
    property int size: Theme.bodyText

    Layout.fillWidth: parent instanceof ColumnLayout
    color: Theme.tone(tone, onDark)
    font.family: Theme.font
    font.pixelSize: size
    font.preferShaping: false
}
