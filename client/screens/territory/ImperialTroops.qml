import Kit

// A list of troops, with what it says when there are none.
ScrollList {
    id: troops

    // Whether the rows offer their orders.
    property bool orders: true

    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.minimumHeight: 120
    spacing: Theme.smallGap

    ImperialTroopRow {
        orders: troops.orders
        width: ListView.view ? ListView.view.width : implicitWidth
    }
}
