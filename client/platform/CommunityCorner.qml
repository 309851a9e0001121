import Kit

// The community's corner: the platform's feed, the game's review page, the players' chat group and the official site.
Panel {
    preferredHeight: contentHeight + chrome
    preferredWidth: 640
    title: "社区动态"

    Hint {
        text: "在社区里看看大家的动态，为游戏打个分，或加入玩家群一起论英雄。"
    }
    Card {
        Layout.fillWidth: true

        Heading {
            text: "平台社区"
        }
        Label {
            text: vm.未读提示
            tone: vm.动态红点 ? "accent" : "faded"
        }
        ActionButton {
            Layout.fillWidth: true
            badge: vm.动态红点
            handle: vm.打开动态
            text: "打开社区动态"
        }
    }
    Columns {
        Layout.fillWidth: true

        ActionButton {
            Layout.fillWidth: true
            handle: vm.游戏打分
            kind: "secondary"
            text: "为游戏打分"
        }
        ActionButton {
            Layout.fillWidth: true
            handle: vm.加入QQ群
            kind: "secondary"
            text: "加入玩家QQ群"
        }
        ActionButton {
            Layout.fillWidth: true
            handle: vm.官方网站
            kind: "secondary"
            text: "官方网站"
        }
    }
}
