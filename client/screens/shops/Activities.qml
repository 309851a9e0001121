import Kit

Panel {
    title: "活动"

    Card {
        Layout.fillWidth: true
        dark: true

        HBox {
            RichLabel {
                rich: `活跃度 <color=${Theme.gold}>${vm.ActivityScore}</color>`
                size: Theme.largeText
            }
            Spacer {
            }
            Label {
                text: `已活跃 ${vm.ActiveDayAmount} 天`
                tone: "faded"
            }
        }
        Bar {
            Layout.fillWidth: true
            maximum: 1
            value: vm.ActivityProgress
        }
        HBox {
            Layout.fillWidth: true

            Repeater {
                model: vm.Chests

                Item {
                    Layout.fillWidth: true
                    implicitHeight: chest.implicitHeight

                    RoundButton {
                        id: chest

                        anchors.horizontalCenter: parent.horizontalCenter
                        badge: row.Claimable
                        command: row.ClickCommand
                        icon: "宝箱"
                        selected: row.Claimed
                        text: row.Tag
                    }
                }
            }
        }
    }
    ScrollList {
        Layout.fillHeight: true
        Layout.fillWidth: true
        emptyText: "暂无活动"
        handle: vm.ScrollRect
        model: vm.ItemList

        ListRow {
            detail: row.ShortDesc
            handle: row.Row
            icon: row.Sprite
            title: row.Name

            Tag {
                color: Theme.jade
                text: row.Tag1
                visible: row.Tag1 !== ""
            }
            Tag {
                color: Theme.fadedInk
                text: row.Tag2
                visible: row.Tag2 !== ""
            }
            ActionButton {
                command: row.ShowDetailCommand
                compact: true
                kind: "secondary"
                text: "详情"
            }
            ActionButton {
                command: row.ClickCommand
                compact: true
                handle: row.JoinButton
                kind: row.Available ? "primary" : "ink"
                text: row.Available ? "参加" : row.UnAvailableAlert
            }
        }
    }
}
