import Kit

// The generals screen's page of formations: a tap puts the general into one, or takes it out.
ScrollColumn {
    EmptyState {
        Layout.fillWidth: true
        text: "阵容信息载入中"
        visible: vm.TeamList.count === 0
    }
    Repeater {
        model: vm.TeamList

        Card {
            Layout.fillWidth: true

            Heading {
                text: row.TeamName

                Toggle {
                    checked: row.IsEnable
                    command: row.ClickCommand
                    text: "加入"
                }
            }
            Wrap {
                Repeater {
                    model: row.MemberList

                    Tappable {
                        command: row.ClickCommand
                        implicitHeight: member.implicitHeight
                        implicitWidth: member.implicitWidth

                        Portrait {
                            id: member
                            key: row.Sprite
                            level: row.Level
                            size: 64
                        }
                    }
                }
            }
            Hint {
                text: "阵容中还没有武将"
                visible: row.MemberList.count === 0
            }
        }
    }
}
