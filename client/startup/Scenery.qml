import Kit

// One of the paintings in art/backdrops, over the whole stage.
Picture {
    property string name

    anchors.fill: parent
    cover: true
    key: `art/backdrops/${name}_${Theme.portrait ? "portrait" : "landscape"}.svg`
}
