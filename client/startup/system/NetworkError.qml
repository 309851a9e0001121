import Kit

Dialog {
    closable: false
    title: "网络异常"

    footer: [
        ActionButton {
            command: vm.返回首页
            kind: "secondary"
            text: "返回首页"
        },
        ActionButton {
            command: vm.立即重连
            text: "立即重连"
        }
    ]

    Label {
        Layout.topMargin: Theme.gap
        centered: true
        size: Theme.bodyText + 2
        text: "与服务器的连接已断开"
    }
    Busy {
        Layout.margins: Theme.gap
        text: "正在重新连接…"
        visible: vm.IsReconnect
    }
}
