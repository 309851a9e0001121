import Kit

// A caption over a golden bar, on a veil of ink.
InkBox {
    property alias caption: title.text
    property alias detail: figures.text
    property alias progress: bar.value

    padding: Theme.padding
    width: Math.min(720, parent.width - 4 * Theme.margin)

    HBox {
        Label {
            id: title
            Layout.fillWidth: true
        }
        Label {
            id: figures
            tone: "gold"
        }
    }
    Bar {
        id: bar
        fill: Theme.gold
    }
}
