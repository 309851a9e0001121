import Kit

UpdateDialog {
    message: vm.UpToDate ? "当前已是最新版本，无需升级。" : "下载并安装正式版。\n下载期间请保持游戏在前台运行。"
    title: "升级正式版"

    footer: ActionButton {
        command: vm.升级正式版
        enabled: !vm.Downloading
        text: vm.Downloading ? "下载中…" : "立即升级"
        visible: vm.IsAndroid && !vm.UpToDate
    }
}
