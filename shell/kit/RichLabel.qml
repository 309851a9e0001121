import Kit

// The game's rich text. Colours that could not be read on the surface behind it are shaded until they can.
Label {
    property string rich

    text: Shell.markup(rich, onDark)
    textFormat: Text.StyledText
}
