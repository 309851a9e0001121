import Kit

// Stands in for an advert of the network.
Dialog {
    closeCommand: vm.关闭
    message: "这里本应播放一段广告。本机没有广告网络，这是一页演示。"
    title: "广告演示"

    Label {
        centered: true
        size: Theme.largeText
        text: vm.SecondText
        tone: "gold"
    }
    footer: [
        ActionButton {
            command: vm.关闭
            kind: "secondary"
            text: "关闭广告"
        },
        ActionButton {
            command: vm.看完
            enabled: vm.CanFinish
            text: "看完广告"
        }
    ]
}
