import Kit
import ".."

Item {
    // Made only while there is something to download, so that the first frame, which checks for updates, doesn't wait
    // for it.
    Loader {
        active: vm.IsUpdating
        anchors.fill: parent

        sourceComponent: Item {
            LoadingBar {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130
                anchors.horizontalCenter: parent.horizontalCenter
                caption: `资源包 ${vm.FinishedPackageCount}/${vm.TotalPackageCount}，剩余 ${vm.RemainSize.toFixed(2)} MB`
                detail: vm.ProgressText
                progress: vm.Progress
            }
        }
    }
    // Made only when it is needed, so that the first frame doesn't wait for it.
    Loader {
        active: vm.HasError
        anchors.fill: parent

        sourceComponent: Dialog {
            closable: false
            message: vm.DataDamaged ? "游戏数据已损坏，重新下载后仍无法读取。\n请稍后重试。" : "未能取得最新的游戏资源。\n请检查网络后重试。"
            title: "更新失败"

            footer: [
                ActionButton {
                    command: vm.RestartGame
                    kind: "secondary"
                    text: "先去登录"
                },
                ActionButton {
                    command: vm.Retry
                    text: "重试"
                }
            ]
        }
    }
}
