import Kit

// The strategic map's home: the stock, the page tabs (castle, region grid, reports, royal court) and the march queues.
Panel {
    preferredWidth: 1200
    title: "开疆拓土"

    Wrap {
        Layout.fillWidth: true

        Amount {
            icon: "木材"
            label: "木材"
            value: vm.Wood
        }
        Amount {
            icon: "攻城战_精铁"
            label: "铁矿"
            value: vm.Iron
        }
        Amount {
            icon: "矿石"
            label: "矿石"
            value: vm.Mine
        }
        Amount {
            icon: "粮食"
            label: "粮食"
            value: vm.Grain
        }
        Amount {
            icon: "剑"
            label: "士兵"
            value: vm.Soldier
        }
        Amount {
            icon: "水晶"
            label: "水晶"
            value: vm.Crystal
        }
        LinkButton {
            command: vm.查看排名
            text: "排行榜"
            visible: vm.CanViewRanking
        }
    }
    Tabs {
        // The page tabs, by their names as the screen takes them.
        readonly property var names: ["城内", "城外", "战报", "王城"]

        current: vm.PageIndex
        titles: ["城内", "城外", "战报", "王城"]

        onPicked: index => vm.ClickPageTab.run(names[index])
    }
    Split {
        Pane {
            // Upright, the queue below still shows a whole row.
            weight: 2

            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 0
                current: vm.PageIndex

                CellGrid {
                    cellHeight: 146
                    cellWidth: 150
                    emptyText: "城中还没有建筑"
                    model: vm.BuildingList

                    ItemCell {
                        caption: row.LevelText
                        command: row.ClickCommand
                        heading: row.Name + " " + row.LevelText
                        highlighted: row.IsWorking
                        icon: row.Sprite
                        objectName: row.Name
                        tag: row.IsWorking ? row.RemainTimeSpan : row.StatusText
                    }
                }
                RegionMap {
                }
                VBox {
                    EmptyState {
                        text: "队伍归来后，战报送到这里"
                    }
                    ActionButton {
                        Layout.alignment: Qt.AlignHCenter
                        argument: "战报"
                        command: vm.ClickPageTab
                        text: "查看战报"
                    }
                }
                RoyalCourt {
                }
            }
        }
        Pane {
            weight: 1

            Tabs {
                // The queue tabs, by their names as the screen takes them.
                readonly property var names: ["出征", "个人", "帮派"]

                current: vm.FormationPageIndex
                titles: vm.QueueTitles

                onPicked: index => vm.ClickFormationPageTab.run(names[index])
            }
            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 0
                current: vm.FormationPageIndex

                ScrollList {
                    emptyText: "没有出征的队伍"
                    model: vm.FormationList

                    MarchRow {
                    }
                }
                ScrollList {
                    emptyText: "没有来犯的敌军"
                    model: vm.PersonalAttackedFormationList

                    MarchRow {
                    }
                }
                ScrollList {
                    emptyText: "帮派安然无恙"
                    model: vm.FactionAttackedFormationList

                    MarchRow {
                    }
                }
            }
        }
    }
}
