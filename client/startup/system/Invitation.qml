import Kit

// The card that is shared: the QR code over the referral code.
Card {
    color: Theme.paperLight
    padding: Theme.margin

    Label {
        centered: true
        size: Theme.largeText + 2
        text: "群雄并起，邀你共闯三国"
        tone: "accent"
    }
    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.smallGap
        key: vm.QrImage
        size: Theme.portrait ? 340 : 260

        EmptyState {
            anchors.centerIn: parent
            text: "暂无二维码"
            visible: vm.QrImage === ""
        }
    }
    Label {
        centered: true
        size: Theme.largeText
        text: `邀请码：${vm.RefCode}`
    }
    Hint {
        centered: true
        text: "用微信扫一扫，与我并肩作战"
    }
}
