import Kit

// The game's name in brush script. The title shows it as the picture of itself that the build makes with
// app/wordmark, where it can.
Label {
    color: Theme.ink
    font.bold: true
    font.letterSpacing: 4
    outlined: true
    size: 108
    styleColor: Theme.paperLight
    text: "群雄乱世"
}
