import Kit

// The sky tower: ten floors about the player's own, the season's best three climbers and the climb's rewards.
Panel {
    footer: [
        ActionButton {
            command: vm.查看通天塔排行
            kind: "secondary"
            text: "通天塔排行"
        },
        ActionButton {
            command: vm.开始挑战
            text: "挑战本层"
        }
    ]
    title: "通天塔"

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            RichLabel {
                rich: `当前第 <color=${Theme.gold}>${vm.Floor}</color> 层`
                size: Theme.largeText
            }
            Spacer {
            }
            KeyValue {
                label: "我的排名"
                value: vm.Rank
            }
            KeyValue {
                label: "赛季剩余"
                value: `${vm.RemainDays} 天`
            }
        }
    }
    Split {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Pane {
            weight: 1

            Heading {
                text: "塔层"
            }
            CellGrid {
                Layout.fillHeight: true
                Layout.fillWidth: true
                cellHeight: 64
                cellWidth: 110
                emptyText: "正在登塔"
                model: vm.FloorItemList

                Card {
                    dimmed: row.Ahead
                    selected: row.Current

                    Label {
                        centered: true
                        text: `第 ${row.Floor} 层`
                    }
                }
            }
        }
        Pane {
            weight: 1

            Heading {
                text: "本季前三"
            }
            RankingRow {
                Layout.fillWidth: true
                header: true
                name: "玩家"
                place: "名次"
                values: ["最高层", "回合", "奖励"]
                weights: [1, 3, 2, 2, 4]
            }
            Repeater {
                model: vm.RankItemList

                RankingRow {
                    Layout.fillWidth: true
                    name: row.Active ? row.PlayerName : "虚位以待"
                    place: row.PlaceText
                    values: [row.Active ? `${row.MaxFloor}` : "-", row.Active ? `${row.TotalRound}` : "-", row.Award]
                    weights: [1, 3, 2, 2, 4]
                }
            }
            Heading {
                text: "登塔奖励"
            }
            Wrap {
                Layout.fillWidth: true

                Repeater {
                    model: vm.PropItemList

                    ItemIcon {
                        command: row.ClickPropMeta
                        icon: row.Sprite
                    }
                }
            }
        }
    }
}
