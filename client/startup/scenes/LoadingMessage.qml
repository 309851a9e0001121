import Kit
import ".."

Item {
    WaitingLine {
        text: vm.Message
        visible: !vm.HasError && !sources.视图_更新进度?.HasError
    }
    // Made only when it is needed, so that the first frame doesn't wait for it.
    Loader {
        active: vm.HasError
        anchors.centerIn: parent

        sourceComponent: ActionButton {
            command: vm.RestartGame
            text: "重新开始"
        }
    }
}
