import Kit

// A sheet of paper in a frame of ink and gold.
Plate {
    id: sheet

    readonly property bool dark: false

    edgeColor: Theme.ink
    edgeWidth: 3
    color: Theme.paper
    radius: 12

    Plate {
        color: Theme.shadow
        height: 3 * parent.radius
        radius: parent.radius
        width: parent.width
        y: parent.height - height + 7
        z: -1
    }
    // The renderer knows that this hides what lies behind it, and so spares itself most of the world.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        color: sheet.color
    }
    Blocker {
    }
    Drawing {
        anchors.bottom: parent.bottom
        anchors.margins: 10
        anchors.right: parent.right
        box: Qt.size(420, 130)
        height: width * 130 / 420
        svg: `<g fill="${Theme.fadedInk}">
            <path opacity=".06" d="M0 130c60-6 90-40 130-52 25 14 40 12 62-16 22-26 34-34 52-10 16 20 30 22 52-6 26-36 44-56 70-22 18 24 36 30 54 34v72z"/>
            <path opacity=".07" d="M120 130c50-4 80-30 112-36 24 10 44 16 72-8 24-20 40-14 60 4 18 14 38 12 56 8v32z"/></g>`
        width: Math.min(420, parent.width - 40)
    }
    Plate {
        anchors.fill: parent
        anchors.margins: 9
        edgeColor: Theme.gold

        Repeater {
            model: 4

            Drawing {
                height: 24
                rotation: 90 * index
                svg: `<path d="M1 23V1h22M5 19V5h14v7h-7V9" fill="none" stroke="${Theme.gold}" stroke-width="2"/>`
                width: 24
                x: index === 1 || index === 2 ? parent.width - width : 0
                y: index >= 2 ? parent.height - height : 0
            }
        }
    }
}
