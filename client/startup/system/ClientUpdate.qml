import Kit

UpdateDialog {
    message: vm.Content !== "" ? vm.Content : "当前版本过低，请更新后再进入游戏。"
    title: "客户端更新"

    footer: [
        ActionButton {
            command: vm.更新版本
            kind: "secondary"
            text: "去商店更新"
            visible: vm.Content !== "" || vm.Url !== ""
        },
        ActionButton {
            command: vm.下载安卓版
            enabled: !vm.Downloading
            text: vm.Downloading ? "下载中…" : "下载安卓版"
            visible: vm.IsAndroid
        }
    ]
}
