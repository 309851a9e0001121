import Kit

// A line's channel, in its channel's colour.
Tag {
    property bool fromSystem
    property bool fromWorld

    color: fromSystem ? Theme.lacquer : fromWorld ? Theme.azure : Theme.jade
    implicitHeight: 22
    implicitWidth: 46
}
