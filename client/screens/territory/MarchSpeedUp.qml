import Kit

Dialog {
    preferredWidth: 480
    title: "队列加速"
    footer: ActionButton {
        text: "元宝加速"
        kind: "gold"
        command: vm.元宝加速
    }

    KeyValue {
        label: "剩余时间"
        value: vm.RemainTimeSpan
    }
}
