import Kit

// A pack for real money: what it holds, what it costs, and how many may still be bought.
Card {
    id: pack

    property string title
    property string detail
    property int price
    property string note
    property string sn

    Layout.fillWidth: false
    Layout.preferredWidth: Theme.portrait ? 300 : 262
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
