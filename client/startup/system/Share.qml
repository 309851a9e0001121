import Kit

Panel {
    preferredHeight: contentHeight + chrome
    preferredWidth: 640
    title: "邀请好友"

    footer: [
        ActionButton {
            command: vm.ShareWxFriendCommand
            kind: "good"
            text: "微信好友"
        },
        ActionButton {
            command: vm.ShareWxCircleCommand
            kind: "good"
            text: "朋友圈"
        },
        ActionButton {
            command: vm.ShareWxFavoriteCommand
            kind: "secondary"
            text: "微信收藏"
        }
    ]
    // The poster covers the game for the one frame that is captured.
    data: Picture {
        anchors.fill: parent
        cover: true
        key: `art/backdrops/title_${Theme.portrait ? "portrait" : "landscape"}.svg`
        visible: vm.Capturing
        z: 1

        Invitation {
            anchors.centerIn: parent
            width: 460
        }
    }

    Invitation {
    }
}
