import Kit

Item {
    Stick {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.portrait ? 250 : 40
        anchors.left: parent.left
        anchors.leftMargin: Theme.portrait ? 32 : 44
        name: "Movement"
    }
}
