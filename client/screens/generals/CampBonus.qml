import Kit

Panel {
    readonly property var bonuses: [vm.魏加成文字, vm.蜀加成文字, vm.吴加成文字, vm.群加成文字]
    readonly property var colors: [vm.魏颜色, vm.蜀颜色, vm.吴颜色, vm.群颜色]
    readonly property var lists: [vm.魏国列表, vm.蜀国列表, vm.吴国列表, vm.群雄列表]
    readonly property var names: ["魏国", "蜀国", "吴国", "群雄"]

    preferredWidth: 1100
    title: "阵营加成"

    GridLayout {
        Layout.fillWidth: true
        columnSpacing: Theme.smallGap
        columns: Theme.portrait ? 2 : 4
        rowSpacing: Theme.smallGap

        Repeater {
            model: 4

            Card {
                required property int index

                Layout.fillWidth: true
                dark: true
                padding: Theme.smallGap
                selected: tabs.current === index

                HBox {
                    Plate {
                        color: colors[index]
                        implicitHeight: 24
                        implicitWidth: 24
                        radius: 12
                    }
                    Label {
                        Layout.fillWidth: true
                        text: names[index]
                    }
                    Label {
                        size: Theme.largeText
                        text: bonuses[index]
                        tone: "gold"
                    }
                }
            }
        }
    }
    Tabs {
        id: tabs

        titles: names
    }
    Pages {
        current: tabs.current

        Repeater {
            model: 4

            CellGrid {
                required property int index

                cellHeight: 146
                cellWidth: 124
                emptyText: "这一阵营没有武将"
                model: lists[index]

                ItemCell {
                    caption: row.AnimalName
                    heading: row.ShowStarAmount ? `+${row.AmountText}` : ""
                    highlighted: row.ShowStarAmount
                    icon: row.Sprite
                    quality: row.Quality

                    Stars {
                        Layout.alignment: Qt.AlignHCenter
                        count: row.Star
                        size: 14
                    }
                }
            }
        }
    }
    Hint {
        centered: true
        text: vm.RuleText
    }
}
