import Kit

Dialog {
    closeOnScrim: true
    title: "千里传音"

    Hint {
        text: "你的话将随铃声传遍全服，每位侠士都能看到"
    }
    TextField {
        Layout.fillWidth: true
        bind: vm.$Content
        multiline: true
        objectName: "bell words"
        placeholder: "要传达的话……"
    }
    ActionButton {
        Layout.fillWidth: true
        command: vm.点击确定发送
        kind: "gold"
        text: "摇铃发送"
    }
}
