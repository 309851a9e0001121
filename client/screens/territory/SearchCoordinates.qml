import Kit

Dialog {
    preferredWidth: 480
    title: "搜索坐标"
    footer: ActionButton {
        text: "前往"
        kind: "primary"
        command: vm.搜索坐标
    }

    HBox {
        Layout.fillWidth: true
        TextField {
            Layout.fillWidth: true
            objectName: "X"
            label: "X"
            allowed: /-?\d*/
            bind: vm.$TargetX
        }
        TextField {
            Layout.fillWidth: true
            objectName: "Y"
            label: "Y"
            allowed: /-?\d*/
            bind: vm.$TargetY
        }
    }
}
