import Kit

// One balance of the currency bar: its icon and amount, in the colour of its size, and a plus button.
Plate {
    id: balance

    property string icon
    property string amount
    property color tint
    property var command
    property var plus
    property var plusArgument

    color: Theme.inkRaised
    implicitHeight: 40
    implicitWidth: plus ? 170 : 150
    radius: height / 2

    Tappable {
        anchors.fill: parent
        command: balance.command
        objectName: balance.icon
        visible: !!balance.command
    }
    HBox {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: Theme.smallGap

        Picture {
            key: balance.icon
            size: 28
        }
        Label {
            Layout.fillWidth: true
            color: Shell.readable(balance.tint, true)
            lines: 1
            size: Theme.bodyText
            text: balance.amount === "" ? "0" : balance.amount
        }
        RoundButton {
            argument: balance.plusArgument
            command: balance.plus
            glyph: "plus"
            objectName: "plus " + balance.icon
            size: 32
            visible: !!balance.plus
        }
    }
}
