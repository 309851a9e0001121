import Kit

Panel {
    readonly property var countries: ["魏", "蜀", "吴", "群"]

    footer: [
        ActionButton {
            command: vm.打开仙魂
            kind: "secondary"
            text: "仙魂"
        },
        ActionButton {
            command: vm.打开阵营加成
            text: "阵营加成"
        }
    ]
    preferredWidth: 1180
    title: "武将图鉴"

    Tabs {
        current: vm.PageIndex
        titles: ["魏国", "蜀国", "吴国", "群雄"]

        onPicked: index => vm.ClickPageTab.run(countries[index])
    }
    Split {
        Pane {
            weight: 3

            CellGrid {
                cellHeight: 124
                cellWidth: 116
                emptyText: "这一国还没有收录武将"
                model: vm.ViewModelList

                ItemCell {
                    caption: row.AnimalName
                    command: row.ClickCommand
                    highlighted: row.Selected
                    icon: row.Sprite
                    quality: row.Quality
                }
            }
        }
        Pane {
            weight: 4

            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                dark: true

                EmptyState {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    text: "选一位武将看看"
                    visible: vm.AnimalName === ""
                }
                GridLayout {
                    Layout.fillWidth: true
                    columnSpacing: Theme.padding
                    columns: 2
                    visible: vm.AnimalName !== ""

                    ModelPreview {
                        Layout.preferredHeight: 220
                        Layout.preferredWidth: 200
                        model: vm.ModelName
                    }
                    VBox {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        spacing: Theme.smallGap

                        Heading {
                            text: vm.AnimalName
                        }
                        KeyValue {
                            label: "气血"
                            value: vm.HpInit
                        }
                        KeyValue {
                            label: "法力"
                            value: vm.MpInit
                        }
                        KeyValue {
                            label: "攻击"
                            value: vm.ApInit
                        }
                        KeyValue {
                            label: "速度"
                            value: vm.SpInit
                        }
                        KeyValue {
                            label: "成长"
                            tone: "gold"
                            value: vm.Growth
                        }
                    }
                }
                Tabs {
                    readonly property var stars: vm.StarItemList.rows

                    commands: stars.map(star => star.ClickCommand)
                    current: stars.findIndex(star => star.Selected)
                    titles: stars.map(star => star.StarName)
                    visible: stars.length > 0
                }
                Hint {
                    Layout.fillWidth: true
                    centered: true
                    text: "这一品质的武将不分星级，技能随所得武将而定"
                    visible: vm.AnimalName !== "" && vm.StarItemList.count === 0
                }
                Label {
                    text: "技能"
                    tone: "gold"
                    visible: vm.StarItemList.count > 0
                }
                ScrollList {
                    Layout.fillHeight: true
                    Layout.preferredHeight: 180
                    emptyText: "这一星级没有技能"
                    model: vm.SpellList
                    visible: vm.StarItemList.count > 0

                    ListRow {
                        command: row.ClickCommand
                        detail: row.SpellDesc
                        icon: row.Sprite
                        title: `${row.SpellName}  ${row.Level}级`
                    }
                }
            }
        }
    }
}
