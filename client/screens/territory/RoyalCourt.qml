import Kit

// The royal court: the king and the posts, the kings before, and the candidates to whom the king gives a post. The
// court's tabs are its screen's page tabs, chosen by name.
VBox {
    Layout.fillHeight: true
    Layout.fillWidth: true

    Tabs {
        // The court's page tabs, by their names as the screen takes them.
        readonly property var names: ["王城", "历届国王", "分配官职_帮派成员列表", "分配官职_全服前50"]

        current: vm.CourtIndex
        titles: vm.CourtTabs

        onPicked: index => vm.ClickPageTab.run(names[index])
    }
    Pages {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumHeight: 0
        current: vm.CourtIndex

        VBox {
            With {
                object: vm.KingVm

                Card {
                    Layout.fillWidth: true
                    dark: true

                    ListRow {
                        detail: it.FactionName
                        portrait: it.Sprite
                        title: "国王　" + it.PlayerName

                        ActionButton {
                            command: vm.领取工资
                            compact: true
                            kind: "gold"
                            text: "领取俸禄"
                        }
                    }
                }
            }
            ScrollColumn {
                Layout.fillHeight: true

                Heading {
                    text: "百官"
                }
                Repeater {
                    model: vm.PositiveOfficialPositionList

                    ListRow {
                        detail: row.PositionDesc
                        objectName: row.PositionName
                        portrait: row.Sprite
                        title: row.PositionName + "　" + row.HolderText

                        ActionButton {
                            command: row.AssignCommand
                            compact: true
                            kind: "secondary"
                            text: "任命"
                        }
                    }
                }
                Heading {
                    text: "贬职"
                }
                Repeater {
                    model: vm.NegativeOfficialPositionList

                    ListRow {
                        detail: row.PositionDesc
                        objectName: row.PositionName
                        portrait: row.Sprite
                        title: row.PositionName + "　" + row.HolderText

                        ActionButton {
                            command: row.AssignCommand
                            compact: true
                            kind: "secondary"
                            text: "任命"
                        }
                    }
                }
            }
        }
        ScrollList {
            emptyText: "还没有历届国王"
            model: vm.KingList

            ListRow {
                detail: row.FactionName
                portrait: row.Sprite
                title: row.PlayerName + "　等级 " + row.Level
            }
        }
        CourtCandidates {
        }
        CourtCandidates {
        }
    }
}
