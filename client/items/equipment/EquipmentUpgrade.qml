import Kit

Panel {
    preferredWidth: 1140
    title: "装备升级"

    SlotColumn {
        Layout.fillWidth: true
        model: vm.EquipmentList
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        current: vm.HasItem ? 1 : 0

        EmptyState {
            text: "选择一个部位，看看它能升到哪一级"
        }
        VBox {
            spacing: Theme.gap

            GridLayout {
                Layout.fillHeight: false
                Layout.fillWidth: true
                columnSpacing: Theme.smallGap
                columns: 3

                PieceCard {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    caption: "当前"
                    command: vm.ClickEquipmentMeta
                    gains: vm.BaseGain
                    icon: vm.Sprite
                    level: vm.Level
                    name: vm.Name
                }
                Glyph {
                    color: Theme.gold
                    name: "next"
                    size: 32
                }
                Card {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    dark: true
                    visible: !vm.HasNextLevel

                    EmptyState {
                        pictured: false
                        text: "已达最高等级"
                    }
                }
                PieceCard {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    caption: "下一级"
                    command: vm.ClickNextEquipmentMeta
                    gains: vm.NextBaseGain
                    icon: vm.NextSprite
                    level: vm.NextLevel
                    name: vm.NextName
                    visible: vm.HasNextLevel
                }
            }
            GridLayout {
                Layout.fillHeight: false
                Layout.fillWidth: true
                columnSpacing: Theme.gap
                columns: Theme.portrait ? 1 : 2

                Card {
                    Layout.fillWidth: true
                    dark: true
                    visible: vm.HasNextLevel

                    Heading {
                        text: "升级消耗"
                    }
                    Wrap {
                        spacing: Theme.gap

                        VBox {
                            spacing: 2

                            ItemIcon {
                                icon: "银币"
                                size: 64
                            }
                            Label {
                                centered: true
                                color: Shell.readable(vm.GoldColor, true)
                                text: `${vm.RealGold}/${vm.TargetGold}`
                            }
                        }
                        Repeater {
                            model: vm.PropList

                            VBox {
                                spacing: 2

                                ItemIcon {
                                    icon: row.Sprite
                                    size: 64

                                    Tappable {
                                        anchors.fill: parent
                                        command: row.ClickPropMeta
                                    }
                                }
                                Label {
                                    centered: true
                                    color: Shell.readable(row.TextColor, true)
                                    text: `${row.RealAmount}/${row.TargetAmount}`
                                }
                            }
                        }
                    }
                }
                Ribbon {
                    Layout.alignment: Qt.AlignHCenter
                    text: vm.UpgradeNotice
                    visible: text !== ""

                    onTextChanged: flourish.restart()

                    SequentialAnimation on scale  {
                        id: flourish
                        running: false

                        NumberAnimation {
                            duration: 120
                            to: 1.15
                        }
                        NumberAnimation {
                            duration: 200
                            to: 1
                        }
                    }
                }
            }
            Spacer {
            }
        }
    }

    footer: [
        ActionButton {
            command: vm.查看详情
            enabled: vm.HasItem
            kind: "secondary"
            text: "详情"
        },
        ActionButton {
            command: vm.升十级
            enabled: vm.HasItem && vm.HasNextLevel
            kind: "gold"
            text: "升十级"
        },
        ActionButton {
            command: vm.升级装备
            enabled: vm.HasItem && vm.HasNextLevel
            text: "升级"
        }
    ]
}
