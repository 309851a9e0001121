import Kit

// The team's strip over the world, beside the dock's side column: a row a member, the leader last.
Item {
    VBox {
        anchors.right: parent.right
        anchors.rightMargin: Theme.portrait ? 92 : 96
        spacing: Theme.smallGap
        visible: vm.HasTeam
        width: 220
        y: Theme.portrait ? 500 : 236

        Repeater {
            model: vm.ItemList

            InkBox {
                required property var row

                Layout.fillWidth: true
                command: row.ClickCommand
                objectName: "team member"
                padding: 6

                HBox {
                    spacing: Theme.smallGap

                    Portrait {
                        key: row.Sprite
                        size: 48
                    }
                    VBox {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            lines: 1
                            size: Theme.smallText
                            text: row.Name
                        }
                        Hint {
                            text: row.Name === "" ? "" : row.Level + "级　" + row.Race
                        }
                    }
                    Tag {
                        color: row.IsLeader ? Theme.lacquer : Theme.jade
                        text: row.MemberType
                        visible: row.Name !== ""
                    }
                }
            }
        }
    }
}
