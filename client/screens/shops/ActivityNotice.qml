import Kit

Dialog {
    message: "以下活动已开放，快去看看吧"
    title: "新活动开放"

    Wrap {
        Layout.fillWidth: true

        Repeater {
            model: vm.ViewModelList

            VBox {
                ItemIcon {
                    Layout.alignment: Qt.AlignHCenter
                    icon: row.Sprite
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: row.ActivityName
                }
            }
        }
    }
    EmptyState {
        text: "暂无新活动"
        visible: vm.ViewModelList.count === 0
    }
    footer: ActionButton {
        text: "知道了"
        onClicked: view.close()
    }
}
