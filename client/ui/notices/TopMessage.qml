import Kit

Item {
    id: messages

    Toast {
        id: message

        readonly property int resting: Math.round(Theme.margin * view.presence)
        // Where its top may stand: at the top, or else lower, as shares of the height.
        readonly property var lanes: [0, 0.6, 0.3]
        // The lane that keeps clear of titles, of what is selected and of the last tap. Settled after a change, not
        // inside a layout, since where the message stands changes its own layout.
        property int lane: 0

        function topOf(index) {
            return index === 0 ? resting : Math.round(messages.height * lanes[index]);
        }

        function place() {
            lane = KeepClear.lane(messages, x, width, height, lanes.map((share, index) => index === 0 ? Theme.margin : topOf(index)), lane);
        }

        anchors.horizontalCenter: parent.horizontalCenter
        color: Qt.darker(Theme.lacquer, 1.15)
        rich: vm.Message
        y: topOf(lane)
        onHeightChanged: Qt.callLater(place)
        onRichChanged: {
            lane = 0;
            Qt.callLater(place);
        }
        onWidthChanged: Qt.callLater(place)

        Connections {
            function onChanged() {
                Qt.callLater(message.place);
            }

            target: KeepClear
        }
    }
}
