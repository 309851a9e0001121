import Kit

// The sunken paper behind something that is typed in.
Rectangle {
    readonly property bool dark: false
    property bool active: false

    border.color: active ? Theme.lacquer : Theme.paperEdge
    border.width: active ? 2 : 1
    color: enabled ? Theme.paperLight : Theme.paperDark
    radius: Theme.radius - 2
}
