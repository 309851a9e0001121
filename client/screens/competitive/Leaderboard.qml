import Kit

Panel {
    id: panel

    // One board: a header, its lines and the player's own line. The columns are those that the board fills.
    component Board: VBox {
        id: board

        property alias model: lines.model
        property string nameTitle: "玩家"
        property string valueTitle
        property bool faction: true
        property bool animal: false
        property bool byFaction: false

        RankingRow {
            header: true
            name: board.byFaction ? "帮派" : board.nameTitle
            place: "名次"
            values: [board.valueTitle].concat(board.faction && !board.byFaction ? ["帮派"] : []).concat(board.animal ? ["武将"] : [])
        }
        ScrollList {
            id: lines

            Layout.fillHeight: true
            Layout.fillWidth: true
            emptyText: "暂无玩家上榜"

            RankingRow {
                name: board.byFaction ? row.FactionName : row.PlayerName
                place: row.PlaceText
                values: [row.RankValue].concat(board.faction && !board.byFaction ? [row.FactionName] : []).concat(board.animal ? [row.AnimalName] : [])
            }
        }
        RankingRow {
            mine: true
            name: board.byFaction ? vm.FactionName : (vm.PlayerName || "我")
            place: vm.Rank
            values: [vm.RankValue].concat(board.faction && !board.byFaction ? [vm.FactionName] : []).concat(board.animal ? [vm.AnimalName] : [])
        }
    }

    title: "排行榜"

    Tabs {
        id: tabs

        current: vm.PageIndex
        // The boards' names, which the command takes.
        titles: ["等级排行榜", "武将战力榜", "武将国服榜", "个人联赛榜", "通天塔榜", "帮战积分榜", "官职排行榜", "城堡等级榜", "杀敌排行榜", "帮派兵力榜"]

        onPicked: index => vm.点击排行榜按钮.run(tabs.titles[index])
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        current: vm.PageIndex

        Board {
            model: vm.等级排行榜
            valueTitle: "等级"
        }
        Board {
            animal: true
            faction: false
            model: vm.武将战力榜
            valueTitle: "战力"
        }
        VBox {
            HBox {
                Label {
                    Layout.fillWidth: true
                    size: Theme.largeText
                    text: vm.HeroName
                    tone: "gold"
                }
                ActionButton {
                    command: vm.ShowAnimalMetaList ? vm.关闭武将列表 : vm.显示武将列表
                    compact: true
                    kind: "secondary"
                    text: vm.ShowAnimalMetaList ? "收起" : "选择武将"
                }
            }
            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                current: vm.ShowAnimalMetaList ? 1 : 0

                Board {
                    animal: true
                    faction: false
                    model: vm.武将国服榜
                    valueTitle: "评分"
                }
                CellGrid {
                    cellHeight: 130
                    cellWidth: 110
                    emptyText: "暂无可选武将"
                    model: vm.AnimalList

                    ItemCell {
                        caption: row.AnimalName
                        command: row.ClickCommand
                        icon: row.Sprite
                    }
                }
            }
        }
        Board {
            model: vm.个人联赛榜
            valueTitle: "联赛积分"
        }
        Board {
            model: vm.通天塔榜
            valueTitle: "层数"
        }
        Board {
            byFaction: true
            model: vm.帮战积分榜
            valueTitle: "积分"
        }
        Board {
            model: vm.官职排行榜
            valueTitle: "官职"
        }
        Board {
            model: vm.城堡等级榜
            valueTitle: "城堡等级"
        }
        Board {
            model: vm.杀敌排行榜
            valueTitle: "杀敌"
        }
        Board {
            model: vm.帮派士兵排行榜
            valueTitle: "兵力"
        }
    }
}
