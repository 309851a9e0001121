import Kit

Panel {
    preferredWidth: 960
    title: "队伍"
    footer: [
        ActionButton {
            command: vm.创建队伍
            kind: "primary"
            text: "创建队伍"
            visible: !vm.HasTeam
        },
        ActionButton {
            badge: vm.NewTeamMemberAlert
            command: vm.打开申请列表
            text: "入队申请"
            visible: vm.IsTeamLeader
        },
        ActionButton {
            command: vm.离开队伍
            kind: "secondary"
            text: "离开队伍"
            visible: vm.HasTeam
        }
    ]

    HBox {
        Label {
            Layout.fillWidth: true
            text: vm.IsTeamLeader ? "你是队长" : (vm.HasTeam ? "队伍成员" : "你还没有队伍，创建一支或开启匹配")
            tone: "faded"
        }
        Toggle {
            checked: vm.TeamMatching
            command: vm.开始匹配
            text: vm.TeamMatching ? "匹配中……" : "自动匹配"
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columnSpacing: Theme.gap
        columns: Theme.portrait ? 1 : 3
        rowSpacing: Theme.gap

        Repeater {
            model: vm.ItemList

            Card {
                required property var row

                Layout.fillWidth: true
                Layout.preferredHeight: Theme.portrait ? 180 : 360
                Layout.preferredWidth: 1
                command: row.Ready ? row.ClickCommand : null
                dimmed: !row.Ready
                objectName: "team slot"

                Pages {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    current: row.Ready ? 0 : 1

                    GridLayout {
                        columnSpacing: Theme.gap
                        columns: Theme.portrait ? 2 : 1
                        rowSpacing: Theme.smallGap

                        ModelPreview {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredHeight: Theme.portrait ? 150 : 220
                            Layout.preferredWidth: Theme.portrait ? 150 : 240
                            model: row.ModelName
                        }
                        VBox {
                            Layout.fillWidth: true
                            spacing: Theme.smallGap

                            Label {
                                lines: 1
                                size: Theme.largeText
                                text: row.Name
                                tone: "accent"
                            }
                            Hint {
                                text: row.Level + "级　" + row.Race + (row.IsMirror ? "　幻象" : "")
                            }
                            Label {
                                lines: 1
                                text: row.Title
                                tone: "gold"
                            }
                            Hint {
                                lines: 1
                                text: row.VipName
                            }
                        }
                    }
                    EmptyState {
                        text: "空位"
                    }
                }
            }
        }
    }
}
