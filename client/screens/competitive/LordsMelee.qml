import Kit

Panel {
    title: "诸侯混战"

    Split {
        Pane {
            weight: 0

            ModelPreview {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: Theme.portrait ? 140 : 220
                Layout.preferredWidth: 180
                model: vm.ModelName
                visible: vm.ModelName !== ""
            }
            KeyValue {
                label: "积分"
                tone: "gold"
                value: vm.Score
            }
            KeyValue {
                label: "排名"
                value: vm.Rank
            }
            Heading {
                text: "保存配置"
            }
            Wrap {
                Repeater {
                    model: 6

                    ActionButton {
                        required property int index

                        command: [vm.保存配置1, vm.保存配置2, vm.保存配置3, vm.保存配置4, vm.保存配置5, vm.保存配置6][index]
                        compact: true
                        kind: "secondary"
                        text: "配置" + (index + 1)
                    }
                }
            }
        }
        Pane {
            weight: 2

            Heading {
                text: "混战战报"
            }
            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "暂无混战战报"
                model: vm.RecordList

                Card {
                    command: row.ClickCommand

                    HBox {
                        Label {
                            Layout.fillWidth: true
                            centered: true
                            text: row.BluePlayerName
                            tone: row.BlueWin ? "good" : "faded"
                        }
                        Label {
                            text: "VS"
                            tone: "gold"
                        }
                        Label {
                            Layout.fillWidth: true
                            centered: true
                            text: row.RedPlayerName
                            tone: row.RedWin ? "good" : "faded"
                        }
                        Label {
                            text: "录像"
                            tone: "accent"
                        }
                    }
                }
            }
        }
        Pane {
            weight: 2

            Heading {
                text: "混战排名"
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
                emptyText: "暂无排名"
                model: vm.RankList

                RankingRow {
                    name: row.PlayerName
                    place: row.PlaceText
                    values: [row.Score]
                }
            }
        }
    }
}
