import Kit

// A strip of tabs. `current` follows `bind` if there is one; `command` gets the index of a tapped tab.
Flickable {
    id: tabs

    property var titles: []
    property var bind
    property var command
    // For each tab, if wanted: a command of its own, a button handle, whether it has a red dot.
    property var commands: []
    property var handles: []
    property var badges: []
    property int current: bind ? bind.value : chosen
    property int chosen: 0

    signal picked(int index)

    function pick(index) {
        chosen = index;
        if (bind)
            bind.value = index;
        picked(index);
        if (command)
            command.run(index);
    }

    Layout.fillWidth: true
    boundsBehavior: Flickable.StopAtBounds
    clip: interactive
    contentWidth: strip.width
    implicitHeight: Theme.touch + 2
    interactive: contentWidth > width + 1

    // A strip of tabs titles what it shows: the app-wide messages keep clear of it.
    readonly property bool standing: visible && titles.length > 0

    Component.onCompleted: KeepClear.hold(tabs, standing)
    Component.onDestruction: KeepClear.hold(tabs, false)
    onStandingChanged: KeepClear.hold(tabs, standing)

    Rectangle {
        color: Theme.lacquer
        height: 2
        width: Math.max(tabs.width, strip.width)
        y: Theme.touch
    }
    Row {
        id: strip
        spacing: 4

        Repeater {
            model: tabs.titles.length

            Tappable {
                id: tab

                readonly property bool selected: index === tabs.current
                readonly property real share: (tabs.width + strip.spacing) / tabs.titles.length - strip.spacing

                badge: !!tabs.badges[index]
                badgeInset: 10
                command: tabs.commands[index]
                handle: tabs.handles[index]
                height: Theme.touch
                width: Math.max(label.implicitWidth + 24, Math.floor(Math.min(share, Theme.portrait ? 220 : 148)))

                onClicked: tabs.pick(index)

                Item {
                    anchors.fill: parent
                    clip: true

                    Plate {
                        edgeColor: tab.selected ? Qt.darker(Theme.lacquer, 1.3) : Theme.paperEdge
                        color: tab.selected ? Theme.lacquer : tab.hovered ? Theme.paperLight : Theme.paperDark
                        height: parent.height + radius
                        radius: Theme.radius
                        width: parent.width
                        y: tab.selected ? 0 : 5

                        Behavior on y  {
                            NumberAnimation {
                                duration: Theme.quick
                            }
                        }
                    }
                }
                Label {
                    id: label
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: tab.selected ? 0 : 2
                    color: tab.selected ? Theme.paperLight : tab.usable ? Theme.ink : Theme.fadedInk
                    size: Theme.bodyText + 1
                    text: tabs.titles[index] ?? ""
                }
            }
        }
    }
}
