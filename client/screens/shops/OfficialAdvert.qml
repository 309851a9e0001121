import Kit

Dialog {
    message: "下载安卓客户端，体验更完整的游戏"
    title: "官方广告"

    Label {
        centered: true
        size: Theme.largeText
        text: `${vm.Second} 秒后可领取奖励`
        visible: vm.ShowSecond
    }
    footer: [
        ActionButton {
            command: vm.开始下载
            kind: "secondary"
            text: "开始下载"
        },
        ActionButton {
            command: vm.领取奖励
            text: "领取奖励"
            visible: vm.ShowReceive
        }
    ]
}
