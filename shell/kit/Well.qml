import Kit

// The sunken paper behind something that is typed in.
Plate {
    readonly property bool dark: false
    property bool active: false

    edgeColor: active ? Theme.lacquer : Theme.paperEdge
    edgeWidth: active ? 2 : 1
    color: enabled ? Theme.paperLight : Theme.paperDark
    radius: Theme.radius - 2
}
