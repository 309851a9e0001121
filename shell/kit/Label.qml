import Kit

// Text, shown as it stands. It takes a colour that can be read on the surface behind it, and wraps in a column.
Text {
    readonly property bool onDark: Theme.isOnDark(this)
    // "faded", "accent", "gold", "good" or "bad"
    property string tone
    property int size: Theme.bodyText
    property bool centered: false
    // For text that stands straight on the world.
    property bool outlined: false
    // At most this many lines, then an ellipsis; 0 for any number.
    property int lines: 0

    Layout.fillWidth: parent instanceof ColumnLayout
    color: Theme.tone(tone, onDark)
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    font.family: Theme.font
    font.pixelSize: size
    font.preferShaping: false
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    maximumLineCount: lines > 0 ? lines : undefined
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
}
