import Kit

Dialog {
    readonly property var channels: ["世界", "当前"]

    title: "语音消息"

    footer: ActionButton {
        command: vm.发送录音
        enabled: !vm.Recording
        text: "发送"
    }

    Tabs {
        current: vm.PageIndex
        titles: channels

        onPicked: index => vm.OnClickChannelType.run(channels[index])
    }
    Card {
        Layout.minimumHeight: 120
        color: Theme.paperLight

        Busy {
            Layout.alignment: Qt.AlignHCenter
            text: vm.Recording ? "正在录音，松开结束" : "正在识别……"
            visible: vm.Content === ""
        }
        Label {
            lines: 6
            text: vm.Content
            visible: text !== ""
        }
    }
}
