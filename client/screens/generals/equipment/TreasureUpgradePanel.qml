import Kit

// The upgrade of a divine weapon or an artifact: the pieces on offer, the piece and what it becomes, the candidates
// that it consumes and the costs. The two screens add their own choices through `extras`.
Panel {
    id: page

    property string noun
    property string verb
    property bool twoSlots: false
    property bool slot2Locked: false
    property alias extras: extraBox.data

    footer: ActionButton {
        command: vm.SubmitCommand
        enabled: !vm.FullLevel && vm.Label0 !== ""
        text: vm.FullLevel ? "已达上限" : page.verb
    }
    preferredWidth: 1180
    title: noun + verb

    Split {
        Pane {
            weight: 2

            Label {
                text: `可${page.verb}的${page.noun}`
                tone: "gold"
            }
            CellGrid {
                Layout.fillHeight: true
                Layout.fillWidth: true
                cellHeight: 92
                columns: 1
                emptyText: `背包里没有可${page.verb}的${page.noun}`
                model: vm.EquipmentList

                ListRow {
                    command: row.SelectCommand
                    detail: row.Bind ? `${row.Label} · 绑定` : row.Label
                    icon: row.Sprite
                    selected: row.Selected
                    title: row.Name
                }
            }
        }
        Pane {
            weight: 3

            Pages {
                Layout.fillHeight: true
                Layout.fillWidth: true
                current: vm.ShowBelowEquip ? 1 : 0

                Card {
                    dark: true

                    EmptyState {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        text: `选一件${page.noun}`
                        visible: vm.Label0 === ""
                    }
                    HBox {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.padding
                        visible: vm.Label0 !== ""

                        ItemCell {
                            caption: vm.Label0
                            command: vm.ClickCommand0
                            heading: "当前"
                            icon: vm.Sprite0
                            locked: vm.Lock0
                        }
                        Glyph {
                            name: "next"
                            size: 36
                        }
                        ItemCell {
                            caption: vm.FullLevel || !vm.HasTarget ? "已是最高级" : vm.LabelTarget
                            command: vm.ClickTargetCommand
                            heading: `${page.verb}后`
                            icon: vm.FullLevel || !vm.HasTarget ? "" : vm.SpriteTarget
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        centered: true
                        text: `这件${page.noun}已达上限，不能再${page.verb}`
                        tone: "gold"
                        visible: vm.FullLevel
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: Theme.smallGap
                        visible: vm.Label0 !== "" && !vm.FullLevel

                        Label {
                            text: page.twoSlots ? `放入两件${page.noun}作为材料` : `放入一件${page.noun}作为材料`
                            tone: "faded"
                        }
                        HBox {
                            spacing: Theme.padding

                            ItemCell {
                                caption: vm.SlotReady1 ? vm.Label1 : "点击放入"
                                command: vm.ClickCommand1
                                heading: "材料一"
                                icon: vm.SlotReady1 ? vm.Sprite1 : ""
                                locked: vm.SlotReady1 && vm.Lock1
                            }
                            ItemCell {
                                caption: vm.SlotReady2 ? vm.Label2 : "点击放入"
                                command: vm.ClickCommand2
                                heading: "材料二"
                                icon: vm.SlotReady2 ? vm.Sprite2 : ""
                                locked: vm.SlotReady2 && page.slot2Locked
                                visible: page.twoSlots
                            }
                        }
                        Wrap {
                            Layout.fillWidth: true
                            spacing: Theme.gap

                            Tappable {
                                command: vm.ClickBTCommand
                                implicitHeight: Theme.touch
                                implicitWidth: stones.implicitWidth

                                Amount {
                                    id: stones
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: "神石"
                                    label: "补天神石"
                                    value: `<color=${Shell.readable(vm.BTColor, true)}>${vm.BTStr}</color>`
                                }
                            }
                            Tappable {
                                command: vm.ClickPriceCommand
                                implicitHeight: Theme.touch
                                implicitWidth: silver.implicitWidth

                                Amount {
                                    id: silver
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: "银币"
                                    label: "银币"
                                    value: vm.Price
                                }
                            }
                        }
                        VBox {
                            id: extraBox
                            Layout.fillWidth: true
                        }
                    }
                }
                Card {
                    dark: true

                    Heading {
                        text: "选择材料"

                        RoundButton {
                            command: vm.CloseBelowCommand
                            glyph: "close"
                            size: 48
                        }
                    }
                    CellGrid {
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        cellHeight: 146
                        cellWidth: 124
                        emptyText: `没有可作材料的${page.noun}`
                        model: vm.CandidateList

                        ItemCell {
                            caption: row.Label
                            command: row.SelectCommand
                            heading: row.Name
                            objectName: "材料 " + row.Name
                            highlighted: row.Selected
                            icon: row.Sprite
                            locked: row.Bind
                        }
                    }
                }
            }
        }
    }
}
