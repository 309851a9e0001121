import Kit

Tag {
    color: text === "系统" ? Theme.lacquer : text === "世界" ? Theme.azure : Theme.jade
    implicitHeight: 22
    implicitWidth: 46
}
