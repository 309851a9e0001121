import Kit
import ".."

Item {
    Scenery {
        name: "title"
    }
    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.portrait ? 0 : -70
        y: Theme.portrait ? 150 : 26
    }
}
