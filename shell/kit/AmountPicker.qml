import Kit

// A whole number between a minus and a plus. With `less`, `more` and `most` the view model does the counting.
HBox {
    id: picker

    property var bind
    property var command
    property int value: bind ? Number(bind.value) : chosen
    property int chosen: from
    property int from: 1
    property int to: 9999
    property var less
    property var more
    property var most
    property bool showMost: !!most
    // The amount follows typing, as a total beside it does.
    property bool live: false

    function choose(amount) {
        chosen = Math.max(from, Math.min(to, amount));
        if (bind)
            bind.value = chosen;
        if (command)
            command.run(chosen);
    }

    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: 8

    RoundButton {
        command: picker.less
        enabled: !!picker.less || picker.value > picker.from
        glyph: "minus"

        onClicked: if (!picker.less)
            picker.choose(picker.value - 1)
    }
    TextField {
        Layout.fillWidth: false
        allowed: /\d{0,9}/
        centered: true
        implicitWidth: 128
        live: picker.live
        objectName: "amount"
        value: picker.value

        onFinished: text => {
            picker.choose(Number(text));
            showValue();
        }
        onTyping: text => {
            if (text !== "")
                picker.choose(Number(text));
        }
    }
    RoundButton {
        command: picker.more
        enabled: !!picker.more || picker.value < picker.to
        glyph: "plus"

        onClicked: if (!picker.more)
            picker.choose(picker.value + 1)
    }
    ActionButton {
        command: picker.most
        compact: true
        kind: "secondary"
        text: "最大"
        visible: picker.showMost

        onClicked: if (!picker.most)
            picker.choose(picker.to)
    }
}
