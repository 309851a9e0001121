import Kit

// One siege city: its state and the two sides, then the tabs: the generals marching on it, the player's own
// generals, the battle log with replays, and the conditions of an attack.
Panel {
    preferredWidth: 1000
    title: vm.CityName

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            Label {
                Layout.fillWidth: true
                objectName: "CityStatusString"
                size: Theme.largeText
                text: vm.CityStatusString
                tone: "gold"
            }
            Amount {
                icon: "粮食"
                label: "粮食"
                value: vm.Grain
            }
            ActionButton {
                command: vm.ViewCommand
                compact: true
                text: "观战"
            }
        }
        Columns {
            Layout.fillWidth: true

            KeyValue {
                label: "进攻"
                value: vm.RedFactionString
                tone: "bad"
            }
            KeyValue {
                label: "防守"
                value: vm.BlueFactionString
            }
        }
        Hint {
            text: vm.CityAward !== "" ? vm.CityAward : vm.AwardContent
        }
    }
    Tabs {
        // The tabs, by their names as the screen takes them.
        readonly property var names: ["城池概况", "我的武将", "战报", "进攻条件"]

        current: vm.PageIndex
        titles: vm.PageTabs

        onPicked: index => vm.ClickPageTab.run(names[index])
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 0
        current: vm.PageIndex

        ScrollList {
            emptyText: "还没有武将进攻这座城池"
            model: vm.AttackList

            Card {
                Layout.fillWidth: true
                objectName: row.AnimalName

                HBox {
                    VBox {
                        Layout.fillWidth: true

                        HBox {
                            Label {
                                text: row.AnimalName + "　Lv." + row.Level
                            }
                            Stars {
                                count: row.Star
                                size: 16
                            }
                        }
                        Hint {
                            text: row.OwnerName + "　" + row.FactionName + "　战力 " + row.Power
                        }
                    }
                    Label {
                        lines: 2
                        text: row.TravelInfo
                        tone: "accent"
                    }
                }
            }
        }
        ScrollList {
            emptyText: "你还没有可派出的武将"
            model: vm.MyList

            Card {
                Layout.fillWidth: true
                objectName: row.AnimalName

                HBox {
                    VBox {
                        Layout.fillWidth: true

                        HBox {
                            Label {
                                text: row.AnimalName
                            }
                            Stars {
                                count: row.Star
                                size: 16
                            }
                        }
                        Hint {
                            text: "战力 " + row.Power
                        }
                    }
                    Label {
                        lines: 2
                        objectName: "TravelInfo"
                        text: row.TravelInfo
                        tone: "accent"
                    }
                }
                HBox {
                    Spacer {
                    }
                    ActionButton {
                        command: row.AttackCommand
                        compact: true
                        text: "进攻"
                    }
                    ActionButton {
                        command: row.SpeedUpCommand
                        compact: true
                        kind: "gold"
                        text: "加速"
                    }
                    ActionButton {
                        command: row.CancelCommand
                        compact: true
                        kind: "secondary"
                        text: "撤退"
                    }
                }
            }
        }
        ScrollList {
            emptyText: "这座城池还没有战报"
            model: vm.LogList

            ListRow {
                title: row.Content

                ActionButton {
                    command: row.ClickCommand
                    compact: true
                    kind: "secondary"
                    text: "回放"
                }
            }
        }
        ScrollColumn {
            Heading {
                text: "进攻条件"
            }
            Label {
                Layout.fillWidth: true
                text: vm.ConditionText
            }
            Heading {
                text: "占领奖励"
            }
            Label {
                Layout.fillWidth: true
                text: vm.AwardContent
            }
        }
    }
}
