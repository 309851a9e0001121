import Kit

// The main city: the offline time with its reward, and the story task that leads to its dungeon.
Panel {
    title: "主城"

    Card {
        Layout.fillWidth: true
        dark: true

        Label {
            text: "离线时长"
            tone: "faded"
        }
        Label {
            Layout.fillWidth: true
            centered: true
            size: Theme.titleText
            text: vm.OfflineTime === "" ? "--:--:--" : vm.OfflineTime
            tone: "gold"
        }
        ActionButton {
            Layout.alignment: Qt.AlignHCenter
            command: vm.领取离线奖励
            kind: "gold"
            text: "领取离线奖励"
        }
    }
    Card {
        Layout.fillWidth: true

        Heading {
            text: vm.Title === "" ? "剧情任务" : vm.Title
        }
        Label {
            Layout.fillWidth: true
            text: vm.Content === "" ? "暂无剧情任务" : vm.Content
            tone: vm.Content === "" ? "faded" : ""
        }
        ActionButton {
            Layout.alignment: Qt.AlignRight
            command: vm.剧情任务调用
            text: "前往副本"
        }
    }
}
