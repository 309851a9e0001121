import Kit

// A dot on a picture of the map, so far right of and above its parent's centre.
Plate {
    property real across
    property real up
    property int size: 10

    color: Theme.goldLight
    edgeColor: Theme.ink
    edgeWidth: 2
    height: size
    radius: size / 2
    width: size
    x: Math.round(((parent?.width ?? 0) - size) / 2 + across)
    y: Math.round(((parent?.height ?? 0) - size) / 2 - up)
}
