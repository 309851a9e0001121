import Kit

Panel {
    preferredWidth: 1180
    title: "武将布阵"

    Tabs {
        current: vm.PageIndex
        titles: vm.TabTitles

        onPicked: index => vm.ClickPageTab.run(vm.TabNames[index])
    }
    Split {
        Pane {
            weight: 3

            Repeater {
                model: [{
                        "name": "前排",
                        "from": 0
                    }, {
                        "name": "后排",
                        "from": 5
                    }]

                VBox {
                    id: line

                    required property var modelData

                    Layout.fillWidth: true
                    spacing: Theme.smallGap

                    Label {
                        text: modelData.name
                        tone: "gold"
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columnSpacing: Theme.smallGap
                        columns: 5

                        Repeater {
                            model: 5

                            TeamSeat {
                                required property int index

                                entry: vm.TeamItemList.rows[line.modelData.from + index] ?? null
                            }
                        }
                    }
                }
            }
            Hint {
                text: `先点一个位置，再点空闲武将上阵；点已上阵的武将让他下场。任务出战：${vm.TaskTeamTitle}`
            }
        }
        Pane {
            weight: 2

            Label {
                text: "空闲武将"
                tone: "gold"
            }
            ScrollList {
                Layout.fillHeight: true
                emptyText: "所有武将都已上阵"
                model: vm.ViewModelList

                // The name may be the player's own, so it goes into a plain label, never into rich text.
                Card {
                    Layout.fillWidth: true
                    command: row.ClickCommand
                    padding: Theme.smallGap

                    HBox {
                        ItemIcon {
                            icon: row.Sprite
                            placeholder: "将"
                            size: 60
                        }
                        VBox {
                            Layout.fillWidth: true
                            spacing: 2

                            Label {
                                Layout.fillWidth: true
                                lines: 1
                                text: row.AnimalName
                            }
                            Label {
                                size: Theme.smallText
                                text: `${row.Level}级`
                                tone: "faded"
                            }
                        }
                    }
                }
            }
        }
    }
}
