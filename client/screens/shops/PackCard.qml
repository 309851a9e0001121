import Kit

// A pack for real money: what it holds, what it costs, and how many may still be bought.
Card {
    id: pack

    property string title
    property string detail
    property int price
    property string note
    property string sn

    // Cards of one width, so that the packs stand in columns.
    readonly property int columns: Theme.portrait ? 2 : 4

    width: parent ? Math.floor((parent.width - (columns - 1) * Theme.gap) / columns) : implicitWidth
    padding: Theme.gap
    spacing: Theme.smallGap

    Heading {
        text: pack.title
    }
    Label {
        Layout.fillWidth: true
        lines: 2
        text: pack.detail
        tone: "faded"
    }
    Label {
        text: pack.note
        tone: "accent"
        visible: pack.note !== ""
    }
    ActionButton {
        Layout.fillWidth: true
        argument: pack.sn
        command: vm.官方充值
        kind: "gold"
        text: `￥${pack.price} 购买`
    }
}
