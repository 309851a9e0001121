import Kit

// How much of something there is. With a zero maximum it is empty.
Plate {
    id: bar

    property real value: 0
    property real maximum: 1
    property color fill: Theme.jade
    property string text
    // Writes "value/maximum" on it.
    property bool showNumbers: false
    property real fraction: maximum > 0 && value > 0 ? Math.min(1, value / maximum) : 0

    Layout.fillWidth: true
    edgeColor: Theme.inkRaised
    color: Theme.ink
    implicitHeight: label.text !== "" ? 26 : 14
    implicitWidth: 180
    radius: height / 2

    Behavior on fraction  {
        NumberAnimation {
            duration: Theme.gentle
        }
    }

    Plate {
        height: parent.height - 4
        radius: height / 2
        visible: bar.fraction > 0
        width: Math.max(height, (parent.width - 4) * bar.fraction)
        x: 2
        y: 2
        color: Qt.lighter(bar.fill, 1.25)
        lowerColor: bar.fill
    }
    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.paperLight
        outlined: true
        size: Theme.smallText
        text: bar.showNumbers ? `${bar.value}/${bar.maximum}` : bar.text
    }
}
