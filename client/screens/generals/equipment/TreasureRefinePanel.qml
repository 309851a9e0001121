import Kit

// The refining of a divine weapon or an artifact: the pieces on offer, the refined gains that it keeps beside those of
// the last refine, and the material against the mode's cost.
Panel {
    id: page

    property string noun

    footer: [
        ActionButton {
            command: vm.保存炼化属性
            enabled: vm.HasUnsaved
            kind: "secondary"
            text: "保存属性"
        },
        ActionButton {
            command: vm.开始炼化
            enabled: vm.CanRefine && vm.HasTarget
            text: "炼化"
        }
    ]
    preferredWidth: 1180
    title: noun + "炼化"

    Split {
        Pane {
            weight: 2

            Label {
                text: `可炼化的${page.noun}`
                tone: "gold"
            }
            CellGrid {
                Layout.fillHeight: true
                Layout.fillWidth: true
                cellHeight: 92
                columns: 1
                emptyText: `背包里没有可炼化的${page.noun}`
                model: vm.EquipmentList

                ListRow {
                    command: row.SelectCommand
                    detail: row.Label
                    icon: row.Sprite
                    selected: row.Selected
                    title: row.Name
                }
            }
        }
        Pane {
            weight: 3

            Card {
                Layout.fillHeight: true
                Layout.fillWidth: true
                dark: true

                EmptyState {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    text: `选一件${page.noun}`
                    visible: vm.Label0 === ""
                }
                HBox {
                    spacing: Theme.padding
                    visible: vm.Label0 !== ""

                    ItemIcon {
                        icon: vm.Sprite0
                        size: 72

                        Tappable {
                            anchors.fill: parent
                            command: vm.ClickCommand0
                        }
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: Theme.smallGap

                        Heading {
                            text: vm.Label0
                        }
                        Label {
                            text: vm.HasTarget ? `炼化可得${vm.LabelTarget}的属性` : `这件${page.noun}已是最高级，不能炼化`
                            tone: vm.HasTarget ? "faded" : "bad"
                        }
                    }
                }
                Divider {
                    visible: vm.Label0 !== ""
                }
                ScrollColumn {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    visible: vm.Label0 !== ""

                    Label {
                        text: "已有的炼化属性"
                        tone: "gold"
                    }
                    Hint {
                        text: "还没有炼化属性"
                        visible: vm.RefineGain.count === 0
                    }
                    Repeater {
                        model: vm.RefineGain

                        KeyValue {
                            Layout.fillWidth: true
                            label: row.Name
                            tone: "good"
                            value: row.GainValue
                        }
                    }
                    Label {
                        text: "本次炼化结果（未保存）"
                        tone: "gold"
                    }
                    Hint {
                        text: "炼化后，新的属性先显示在这里，保存后才生效"
                        visible: !vm.HasUnsaved
                    }
                    Repeater {
                        model: vm.UnsavedGain

                        KeyValue {
                            Layout.fillWidth: true
                            label: row.Name
                            tone: "gold"
                            value: row.GainValue
                        }
                    }
                }
                Tabs {
                    commands: [vm.设置高级炼化, vm.设置超级炼化]
                    current: vm.EnhanceRefine ? 1 : 0
                    titles: ["高级炼化", "超级炼化"]
                    visible: vm.HasTarget
                }
                Tappable {
                    command: vm.ClickPropMeta2
                    implicitHeight: Theme.touch
                    implicitWidth: material.implicitWidth
                    visible: vm.HasTarget

                    Amount {
                        id: material
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "龙珠"
                        label: "高级九彩云龙珠"
                        value: `<color=${Shell.readable(vm.EnhanceRefine ? vm.TextColor2 : vm.TextColor1, true)}>${vm.RealAmount1}</color>`
                    }
                }
            }
        }
    }
}
