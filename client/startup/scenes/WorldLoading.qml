import Kit
import ".."

Item {
    Blocker {
    }
    Scenery {
        name: "title"
    }
    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.portrait ? 0 : -70
        y: Theme.portrait ? 150 : 26
    }
    LoadingBar {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        anchors.horizontalCenter: parent.horizontalCenter
        caption: "正在进入世界…"
        detail: `${vm.Percent}%`
        progress: vm.Progress
    }
}
