import Kit

// The war for 长安: the holders, the battlefield with the faction's rally, the reports and the player's own troops.
// The general picker and a troop's generals open over it.
Item {
    id: root

    // Its own panels close by Escape, one at a time.
    readonly property bool closable: true

    // Escape closes what lies on top first.
    function back() {
        if (vm.显示我的武将) {
            vm.关闭我的武将.run();
            return true;
        }
        if (vm.显示部队详情) {
            vm.关闭部队详情.run();
            return true;
        }
        return main.back();
    }

    Panel {
        id: main

        anchors.fill: parent
        preferredWidth: 1100
        title: "皇城争夺战"

        Tabs {
            // The tabs, by their names as the screen takes them.
            readonly property var names: ["长安", "战场", "战报", "我的"]

            badges: [false, vm.战场红点, vm.战报红点, vm.我的部队红点]
            current: vm.PageIndex
            titles: ["长安", "战场", "战报", "我的"]

            onPicked: index => vm.ClickPageTab.run(names[index])
        }
        Pages {
            Layout.minimumHeight: 0
            current: vm.PageIndex

            // 长安: who holds the city, and the factions by the time they held it.
            VBox {
                Card {
                    Layout.fillWidth: true
                    dark: true

                    HBox {
                        Picture {
                            key: "郡城"
                            size: 56
                        }
                        VBox {
                            Layout.fillWidth: true

                            Label {
                                size: Theme.largeText
                                text: "长安"
                            }
                            Label {
                                text: vm.ShowFactionName ? "守城帮派：" + vm.FactionName : "长安尚无帮派占领"
                                tone: vm.ShowFactionName ? "gold" : "faded"
                            }
                        }
                    }
                }
                Heading {
                    text: "占领时间排行"
                }
                ScrollList {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.minimumHeight: 120
                    emptyText: "还没有帮派占领过长安"
                    model: vm.帮派排行

                    TableRow {
                        cells: [String(index + 1), row.FactionName, row.TimeStr]
                        weights: [1, 4, 3]

                        // The tag's room is kept on every row, so that the columns line up.
                        Item {
                            Layout.preferredWidth: 76
                            implicitHeight: holding.implicitHeight

                            Tag {
                                id: holding

                                anchors.centerIn: parent
                                color: Theme.lacquer
                                text: "占领中"
                                visible: row.Active
                            }
                        }
                    }
                }
            }

            // 战场: the rally, then the troops by what they do. Orders are given to one's own troops, under 我的.
            VBox {
                Card {
                    Layout.fillWidth: true

                    VBox {
                        Layout.fillWidth: true

                        Label {
                            text: vm.集结已创建 ? "帮派集结：" + vm.集结发起人 + " 发起" : "帮派尚未发起集结"
                        }
                        Hint {
                            text: vm.集结状态 + "  " + vm.集结剩余时间描述
                            visible: vm.集结已创建
                        }
                    }
                    Wrap {
                        Layout.fillWidth: true

                        ActionButton {
                            command: vm.点击发起进攻按钮
                            compact: true
                            kind: "primary"
                            text: "发起进攻"
                        }
                        ActionButton {
                            command: vm.点击发起集结按钮
                            compact: true
                            kind: "gold"
                            text: "发起集结"
                            visible: !vm.集结已创建
                        }
                        ActionButton {
                            command: vm.点击加入集结按钮
                            compact: true
                            kind: "good"
                            text: "加入集结"
                            visible: vm.集结已创建
                        }
                        ActionButton {
                            command: vm.点击加速集结按钮
                            compact: true
                            kind: "gold"
                            text: "加速集结"
                            visible: vm.集结已创建
                        }
                        ActionButton {
                            command: vm.点击取消集结按钮
                            compact: true
                            kind: "secondary"
                            text: "取消集结"
                            visible: vm.集结已创建
                        }
                    }
                    ImperialTroops {
                        Layout.fillHeight: false
                        Layout.minimumHeight: 0
                        Layout.preferredHeight: 96
                        emptyText: "集结中还没有部队"
                        model: vm.集结目的地
                        orders: false
                        visible: vm.集结已创建
                    }
                }
                Tabs {
                    id: field

                    titles: ["防守中", "进攻中", "等待中", "行军中"]
                }
                Pages {
                    Layout.minimumHeight: 0
                    current: field.current

                    ImperialTroops {
                        emptyText: "没有守城的部队"
                        model: vm.防守中列表
                        orders: false
                    }
                    ImperialTroops {
                        emptyText: "没有进攻中的部队"
                        model: vm.进攻中列表
                        orders: false
                    }
                    ImperialTroops {
                        emptyText: "没有等待进攻的部队"
                        model: vm.等待中列表
                        orders: false
                    }
                    ImperialTroops {
                        emptyText: "没有行军中的部队"
                        model: vm.行军中列表
                        orders: false
                    }
                }
            }

            // 战报: the war's battles, each to be seen again.
            ScrollList {
                Layout.minimumHeight: 120
                emptyText: "暂无战报"
                model: vm.战报列表
                spacing: Theme.smallGap

                Card {
                    objectName: row.RedFactionName + " " + row.BlueFactionName

                    HBox {
                        Label {
                            text: row.ResultText
                            tone: row.RedWin ? "bad" : "accent"
                        }
                        Hint {
                            Layout.fillWidth: true
                            text: row.TimeText
                        }
                        ActionButton {
                            command: row.ClickCommand
                            compact: true
                            kind: "gold"
                            text: "回放"
                        }
                    }
                    Columns {
                        VBox {
                            Label {
                                text: "红方  " + row.RedFactionName
                                tone: "bad"
                            }
                            Hint {
                                text: row.RedText
                            }
                        }
                        VBox {
                            Label {
                                text: "蓝方  " + row.BlueFactionName
                                tone: "accent"
                            }
                            Hint {
                                text: row.BlueText
                            }
                        }
                    }
                }
            }

            // 我的: the player's own troops.
            VBox {
                HBox {
                    Heading {
                        Layout.fillWidth: true
                        text: "我的部队"
                    }
                    ActionButton {
                        command: vm.点击发起进攻按钮
                        compact: true
                        kind: "primary"
                        text: "派兵进攻"
                    }
                }
                ImperialTroops {
                    emptyText: "还没有派出部队"
                    model: vm.我的部队
                }
            }
        }
    }

    // The generals of the troop last opened.
    Panel {
        anchors.fill: parent
        closeCommand: vm.关闭部队详情
        closeOnScrim: true
        preferredWidth: 720
        title: vm.部队领导名 + " 的部队"
        visible: vm.显示部队详情

        ImperialGenerals {
            Layout.fillHeight: false
            Layout.preferredHeight: 420
            emptyText: "正在读取武将"
            model: vm.部队武将列表
        }
    }

    // The player's free generals, for an attack or the rally.
    Panel {
        anchors.fill: parent
        closeCommand: vm.关闭我的武将
        preferredWidth: 720
        title: vm.可用武将目的 + "：选择武将"
        visible: vm.显示我的武将
        footer: [
            ActionButton {
                command: vm.全选我的武将
                kind: "secondary"
                text: vm.SelectedAll ? "取消全选" : "全选"
            },
            ActionButton {
                command: vm.确认发起进攻
                kind: "primary"
                text: "确认出征"
            }
        ]

        ImperialGenerals {
            emptyText: "没有空闲的武将"
            model: vm.AnimalList
        }
    }
}
