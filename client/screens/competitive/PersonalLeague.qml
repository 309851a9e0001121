import Kit

Panel {
    title: "个人联赛"

    HBox {
        KeyValue {
            label: "今日场次"
            value: vm.TodayAmount
        }
        KeyValue {
            label: "倒计时"
            tone: "gold"
            value: vm.RemainString
        }
        KeyValue {
            label: "结束时间"
            value: vm.EndDate
        }
    }
    HBox {
        Label {
            Layout.fillWidth: true
            size: Theme.largeText
            text: "我的排名：" + vm.Rank + "　积分：" + vm.Score
            tone: "gold"
        }
        ActionButton {
            command: vm.查看排名
            compact: true
            kind: "secondary"
            text: "查看排名"
        }
        ActionButton {
            command: vm.MatchCommand
            text: vm.Matching ? "停止匹配" : "开始匹配"
        }
    }
    RankingRow {
        header: true
        name: "玩家"
        place: "名次"
        values: ["积分"]
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "联赛尚无排名"
        model: vm.RankItemList

        RankingRow {
            name: row.PlayerName
            place: row.PlaceText
            values: [row.Score]
        }
    }
}
