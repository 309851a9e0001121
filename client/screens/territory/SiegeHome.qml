import Kit

// The siege war's home: the battle server's state, the grain, the province tabs with their cities and holders, the
// royal court, and one city's garrison ranking over the list.
Panel {
    preferredWidth: 1100
    title: "攻城战"

    HBox {
        Layout.fillWidth: true

        Amount {
            icon: "粮食"
            label: "粮食"
            value: vm.Grain
        }
        Label {
            Layout.fillWidth: true
            objectName: "StatusText"
            text: vm.StatusText
            tone: vm.IsConnected ? "good" : "faded"
        }
        LinkButton {
            command: vm.查看排名
            text: "排行榜"
            visible: vm.CanViewRanking
        }
    }
    Tabs {
        // The page tabs, by their names as the screen takes them.
        readonly property var names: ["王城", "凉州", "扬州", "益州", "冀州", "豫州", "我的地盘"]

        current: vm.CityIndex
        titles: vm.CityTabs

        onPicked: index => vm.ClickPageTab.run(names[index])
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 0
        current: vm.PageIndex

        SwipeArea {
            Layout.fillHeight: true
            Layout.fillWidth: true
            downCommand: vm.向下滑动
            leftCommand: vm.向左滑动
            rightCommand: vm.向右滑动
            upCommand: vm.向上滑动

            ScrollList {
                anchors.fill: parent
                emptyText: vm.IsConnected ? "这里还没有城池" : vm.StatusText
                model: vm.CityList

                Card {
                    Layout.fillWidth: true
                    objectName: row.Name
                    selected: row.IsMaster

                    HBox {
                        Picture {
                            key: row.Sprite
                            size: 56
                        }
                        VBox {
                            Layout.fillWidth: true

                            HBox {
                                Label {
                                    text: row.Name
                                    size: Theme.largeText
                                }
                                Tag {
                                    text: row.Category
                                }
                                Tag {
                                    color: row.InBattle ? Theme.vermilion : Theme.jade
                                    text: row.InBattle ? "战斗中" : "空闲中"
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: row.ServerName + "　" + row.MasterName + "　" + row.FactionNationType
                            }
                            Hint {
                                text: "占领 " + row.StaySecond + "　" + row.PowerText
                            }
                        }
                    }
                    HBox {
                        Label {
                            Layout.fillWidth: true
                            lines: 2
                            text: row.CityAward !== "" ? row.CityAward : row.AwardContent
                            tone: "faded"
                        }
                        ActionButton {
                            command: row.RankListCommand
                            compact: true
                            kind: "secondary"
                            text: "守将"
                        }
                        ActionButton {
                            command: row.GetAwardCommand
                            compact: true
                            kind: "gold"
                            text: "领奖"
                        }
                        ActionButton {
                            command: row.ClickCommand
                            compact: true
                            text: "城池详情"
                        }
                    }
                }
            }
        }
        RoyalCourt {
        }
    }
    Card {
        Layout.fillWidth: true
        dark: true
        visible: vm.ShowRankList

        Heading {
            text: "守将战力排名"

            RoundButton {
                command: vm.关闭守将排行界面
                glyph: "close"
                size: 36
            }
        }
        TableRow {
            cells: ["玩家", "武将", "总战力", "占比", "积分"]
            header: true
        }
        Repeater {
            model: vm.PowerRankList

            TableRow {
                cells: [row.NameText, row.AnimalAmount, row.TotalPower, row.Percent + "%", row.Score]
            }
        }
    }
}
