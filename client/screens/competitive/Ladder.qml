import Kit

Panel {
    title: "天梯赛"

    HBox {
        KeyValue {
            label: "剩余次数"
            tone: "gold"
            value: vm.RemainAmount
        }
        KeyValue {
            label: "可购买"
            value: vm.RemainBuyAmount + "/" + vm.RemainBuyLimitAmount
        }
        Spacer {
        }
        ActionButton {
            command: vm.购买次数
            compact: true
            kind: "secondary"
            text: "购买次数"
        }
        ActionButton {
            command: vm.开始匹配
            text: "开始匹配"
            visible: !vm.Matching
        }
        ActionButton {
            command: vm.停止匹配
            kind: "ink"
            text: "匹配中…取消"
            visible: vm.Matching
        }
    }
    Split {
        Pane {
            weight: 3

            HBox {
                ActionButton {
                    command: vm.上一赛区
                    compact: true
                    kind: "secondary"
                    text: "‹"
                }
                Label {
                    Layout.fillWidth: true
                    centered: true
                    size: Theme.largeText
                    text: "第" + vm.RegionNumber + "赛区"
                    tone: "gold"
                }
                ActionButton {
                    command: vm.下一赛区
                    compact: true
                    kind: "secondary"
                    text: "›"
                }
                ActionButton {
                    command: vm.返回我的赛区
                    compact: true
                    kind: "secondary"
                    text: "我的赛区"
                    visible: !vm.IsSameRegion
                }
            }
            RankingRow {
                header: true
                name: "玩家"
                place: "名次"
                values: ["段位", "服务器", "积分"]
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "本赛区暂无排名"
                model: vm.RankList

                RankingRow {
                    name: row.PlayerName
                    place: row.PlaceText
                    values: [row.StepName, row.ServerName, row.Score]
                }
            }
            With {
                object: vm.MyRank

                RankingRow {
                    mine: true
                    name: it.PlayerName || "我"
                    place: it.PlaceText || "-"
                    values: [it.StepName, it.ServerName, it.Score]
                }
            }
        }
        Pane {
            weight: 2

            Heading {
                text: "我的战报"
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "还没有天梯战报"
                model: vm.BattleLogList

                ListRow {
                    detail: row.Detail
                    title: row.Title

                    ActionButton {
                        command: row.ClickCommand
                        compact: true
                        kind: "secondary"
                        text: "录像"
                    }
                }
            }
        }
    }
}
