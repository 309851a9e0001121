import Kit

// What both update screens show: the two versions, the package's size and how far its download is.
Dialog {
    preferredWidth: 660

    Card {
        KeyValue {
            label: "当前版本"
            value: vm.OldVersion
        }
        KeyValue {
            label: "最新版本"
            tone: "good"
            value: vm.NewVersion
        }
        KeyValue {
            label: "安装包大小"
            value: vm.FileSizeText
        }
    }
    Bar {
        maximum: vm.FileSize
        text: `已下载 ${vm.DownloadedSize.toFixed(2)} MB`
        value: vm.DownloadedSize
        visible: vm.Downloading
    }
    Label {
        centered: true
        text: vm.Failure
        tone: "bad"
        visible: text !== ""
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        LinkButton {
            command: vm.下载苹果版
            text: "使用苹果设备？前往下载页面"
        }
        LinkButton {
            command: vm.Test1
            text: "安装随附的测试包"
            visible: vm.HasShippedPackage
        }
    }
}
