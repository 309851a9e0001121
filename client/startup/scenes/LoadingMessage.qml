import Kit
import ".."

Item {
    WaitingLine {
        text: vm.Message
        visible: !vm.HasError && !sources.视图_更新进度?.HasError
    }
    ActionButton {
        anchors.centerIn: parent
        command: vm.RestartGame
        text: "重新开始"
        visible: vm.HasError
    }
}
