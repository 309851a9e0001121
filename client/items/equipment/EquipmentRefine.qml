import Kit

Panel {
    preferredWidth: 1140
    title: "装备炼化"

    SlotColumn {
        Layout.fillWidth: true
        model: vm.EquipmentList
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        current: vm.Name !== "" ? 1 : 0

        EmptyState {
            text: "选择一个部位，查看它的炼化属性"
        }
        VBox {
            spacing: Theme.gap

            Card {
                dark: true

                HBox {
                    spacing: Theme.padding

                    ItemIcon {
                        icon: vm.Sprite
                        size: 80

                        Tappable {
                            anchors.fill: parent
                            command: vm.ClickEquipmentMeta
                        }
                    }
                    VBox {
                        Label {
                            lines: 1
                            size: Theme.largeText
                            text: vm.Name
                            tone: "gold"
                        }
                        Label {
                            text: `${vm.Level}级`
                        }
                    }
                    Spacer {
                        Layout.fillHeight: false
                    }
                    Tag {
                        color: vm.CanRefine ? Theme.jade : Theme.fadedInk
                        text: vm.CanRefine ? "可炼化" : "不可炼化"
                    }
                }
            }
            Columns {
                Card {
                    Layout.fillWidth: true
                    dark: true

                    GainLines {
                        emptyText: "还没有炼化属性"
                        model: vm.RefineGain
                        title: "炼化属性"
                    }
                }
                Card {
                    Layout.fillWidth: true
                    dark: true

                    GainLines {
                        emptyText: "没有待保存的属性"
                        model: vm.UnsavedGain
                        title: vm.HasUnsaved ? "待保存的新属性" : "新属性"
                    }
                }
            }
            Card {
                dark: true

                Heading {
                    text: "炼化材料"
                }
                Wrap {
                    spacing: Theme.gap

                    VBox {
                        spacing: 2

                        ItemIcon {
                            icon: "龙珠"
                            size: 64

                            Tappable {
                                anchors.fill: parent
                                command: vm.ClickPropMeta1
                            }
                        }
                        Label {
                            centered: true
                            color: Shell.readable(vm.TextColor1, true)
                            text: `${vm.RealAmount1}/${vm.高级炼化消耗}`
                        }
                    }
                    VBox {
                        spacing: 2

                        ItemIcon {
                            icon: "龙珠"
                            quality: 3
                            size: 64

                            Tappable {
                                anchors.fill: parent
                                command: vm.ClickPropMeta2
                            }
                        }
                        Label {
                            centered: true
                            color: Shell.readable(vm.TextColor2, true)
                            text: `${vm.RealAmount2}/${vm.超级炼化消耗}`
                        }
                    }
                    VBox {
                        Toggle {
                            checked: vm.EnhanceRefine
                            command: vm.设置高级炼化
                            text: "高级炼化"
                        }
                        Toggle {
                            checked: vm.SuperRefine
                            command: vm.设置超级炼化
                            enabled: vm.EnhanceRefine
                            text: `超级炼化（${vm.SuperPrice}元宝）`
                        }
                    }
                }
                Hint {
                    text: "装备的炼化尚未开放，这里只显示炼化状态"
                }
            }
            Spacer {
            }
        }
    }
}
