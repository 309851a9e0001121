import Kit

Dialog {
    title: "帮派设置"

    TextField {
        Layout.fillWidth: true
        bind: vm.$FactionName
        label: "新的帮派名称"
        objectName: "new faction name"
        placeholder: vm.CurrentName ? "留空则仍叫 " + vm.CurrentName : "留空则不改名"
    }
    TextField {
        Layout.fillWidth: true
        bind: vm.$Announcement
        label: "帮派公告"
        multiline: true
        objectName: "announcement"
        placeholder: "留空则保留原公告"
    }
    HBox {
        ActionButton {
            Layout.fillWidth: true
            command: vm.ClickCancelCommand
            kind: "secondary"
            text: "取消"
        }
        ActionButton {
            Layout.fillWidth: true
            command: vm.ClickConfirmCommand
            text: "保存"
        }
    }
}
