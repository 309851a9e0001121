import Kit

Panel {
    title: "帮派攻城战"

    HBox {
        RichLabel {
            Layout.fillWidth: true
            rich: vm.TimeLeft || "帮派攻城战"
            size: Theme.largeText
        }
        KeyValue {
            label: "我的积分"
            tone: "gold"
            value: vm.MyScore
        }
    }
    Split {
        Pane {
            weight: 0

            ModelPreview {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: Theme.portrait ? 160 : 260
                Layout.preferredWidth: 200
                model: vm.ModelName
                visible: vm.ModelName !== ""
            }
            ActionButton {
                Layout.fillWidth: true
                command: vm.挑战
                text: "挑战"
            }
            ActionButton {
                Layout.fillWidth: true
                command: vm.查看排名
                kind: "secondary"
                text: "查看排名"
                visible: vm.CanViewRanking
            }
        }
        Pane {
            weight: 3

            Tabs {
                id: tabs

                current: vm.PageIndex
                titles: ["帮派排名", "个人排名"]

                // The tabs' titles are the names of the pages that the command takes.
                onPicked: index => vm.OnClickPageTab.run(tabs.titles[index])
            }
            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                current: vm.PageIndex

                VBox {
                    TableRow {
                        cells: ["名次", "帮派", "人数", "积分"]
                        header: true
                        weights: [1, 3, 2, 2]
                    }
                    ScrollList {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        emptyText: "暂无帮派上榜"
                        model: vm.FactionViewModelList

                        TableRow {
                            cells: [row.Rank, row.NameText, row.MemberAmount + "人", row.Score]
                            weights: [1, 3, 2, 2]
                        }
                    }
                }
                VBox {
                    TableRow {
                        cells: ["名次", "玩家", "职位", "积分"]
                        header: true
                        weights: [1, 3, 2, 2]
                    }
                    ScrollList {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        emptyText: "暂无成员上榜"
                        model: vm.MemberViewModelList

                        TableRow {
                            cells: [row.Rank, row.NameText, row.RoleText, row.Score]
                            weights: [1, 3, 2, 2]
                        }
                    }
                }
            }
        }
    }
}
