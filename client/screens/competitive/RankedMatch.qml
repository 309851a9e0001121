import Kit

Panel {
    title: "排位赛"

    HBox {
        Label {
            size: Theme.largeText
            text: "我的排名：第" + vm.MyRank + "名"
            tone: "gold"
        }
        KeyValue {
            label: "积分"
            value: vm.MyScore
        }
        Spacer {
        }
        KeyValue {
            label: "剩余挑战次数"
            value: vm.RemainCount
        }
    }
    RankingRow {
        header: true
        name: "玩家"
        place: "名次"
        values: ["等级", "帮派", "积分", ""]
        weights: [1, 3, 1, 2, 1, 1]
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "本赛季暂无对手"
        model: vm.LeagueEntityList

        RankingRow {
            mine: row.Mine
            name: row.PlayerName
            place: row.PlaceText
            values: [row.Level, row.FactionName, row.Score]
            weights: [1, 3, 1, 2, 1]

            // The own place keeps the button's room, so that its columns stay under their headers.
            ActionButton {
                command: row.ChallengeCommand
                compact: true
                enabled: !row.Mine
                opacity: row.Mine ? 0 : 1
                text: "挑战"
            }
        }
    }
}
