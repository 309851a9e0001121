import Kit
import "../../items"

Panel {
    preferredWidth: 1240
    title: "武将"

    Split {
        // Every general that the player owns.
        Pane {
            Layout.preferredWidth: 300
            weight: 0

            ScrollList {
                Layout.fillHeight: !Theme.portrait
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.portrait ? 112 : -1
                emptyText: "还没有武将，去招募一位吧"
                horizontal: Theme.portrait
                model: vm.ViewModelList
                spacing: Theme.smallGap

                ListRow {
                    command: row.ClickCommand
                    detail: `${row.Level}级 · ${row.Country}`
                    portrait: row.Sprite
                    selected: row.Selected
                    title: row.RichName
                    implicitWidth: 280

                    Tag {
                        color: Theme.lacquer
                        text: "出战中"
                        visible: row.Active
                    }
                }
            }
        }
        // The selected general, as a figure.
        Pane {
            Layout.preferredWidth: 330
            visible: vm.HasSelection
            weight: 0

            Card {
                Layout.fillHeight: !Theme.portrait
                Layout.fillWidth: true
                dark: true

                // One column in landscape; in portrait the figure stands beside the rest.
                GridLayout {
                    Layout.fillHeight: true
                    columnSpacing: Theme.padding

                    VBox {
                        Layout.column: Theme.portrait ? 1 : 0
                        Layout.fillHeight: false
                        Layout.row: 0
                        spacing: Theme.smallGap

                        Heading {
                            text: vm.AnimalName

                            Tag {
                                color: Theme.quality(vm.Quality)
                                text: vm.Quality
                            }
                        }
                        HBox {
                            Stars {
                                count: vm.Star
                                total: vm.MaxStar
                            }
                            Spacer {
                                Layout.fillHeight: false
                            }
                            Label {
                                text: vm.Level + "级"
                                tone: "gold"
                            }
                        }
                    }
                    ModelPreview {
                        Layout.column: 0
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        Layout.row: Theme.portrait ? 0 : 1
                        Layout.rowSpan: Theme.portrait ? 2 : 1
                        implicitHeight: Theme.portrait ? 230 : 300
                        implicitWidth: 200
                        model: vm.ModelName
                    }
                    VBox {
                        Layout.alignment: Qt.AlignBottom
                        Layout.column: Theme.portrait ? 1 : 0
                        Layout.fillHeight: false
                        Layout.row: Theme.portrait ? 1 : 2

                        KeyValue {
                            label: "战力"
                            tone: "gold"
                            value: vm.AnimalPower
                        }
                        HBox {
                            Toggle {
                                checked: vm.Active
                                command: vm.SetAnimalActive
                                text: "出战"
                            }
                            Spacer {
                                Layout.fillHeight: false
                            }
                            Toggle {
                                checked: vm.IsFollow
                                command: vm.SetAnimalFollow
                                text: "跟随"
                            }
                        }
                    }
                }
            }
        }
        // Its record, by topic.
        Pane {
            visible: vm.HasSelection

            Tabs {
                id: tabs
                commands: [vm.切换属性按钮, vm.切换天赋技能按钮, undefined, undefined, undefined, vm.LoadAnimalSkinList]
                titles: ["属性", "技能", "修炼", "装备", "阵容", "皮肤"]
            }
            // The pages scroll or wrap within their room: one that is hidden, measured at its own width, must not
            // push the links below off the panel.
            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 0
                current: tabs.current

                GeneralRecord {
                }
                GeneralSkills {
                }
                GeneralTraining {
                }
                GeneralEquipment {
                }
                GeneralFormations {
                }
                GeneralSkins {
                }
            }
            Wrap {
                Repeater {
                    model: vm.LinkList

                    LinkButton {
                        command: row.ClickCommand
                        text: row.Title
                    }
                }
            }
        }
        Pane {
            visible: !vm.HasSelection

            EmptyState {
                Layout.fillHeight: true
                Layout.fillWidth: true
                text: "选择一名武将，查看他的属性"
            }
        }
    }
}
