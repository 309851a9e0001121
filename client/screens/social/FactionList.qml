import Kit

Panel {
    title: "帮派列表"

    Split {
        Pane {
            weight: 3

            ScrollList {
                Layout.fillHeight: true
                Layout.fillWidth: true
                emptyText: "还没有帮派，不妨自己创建一个"
                model: vm.ViewModelList

                ListRow {
                    command: row.ClickCommand
                    padding: Theme.padding
                    detail: row.Detail
                    selected: row.Selected
                    title: row.Title

                    Label {
                        text: row.AmountText
                    }
                    Label {
                        text: row.AmountStatus
                        tone: row.StatusTone
                    }
                }
            }
        }
        Pane {
            weight: 2

            Heading {
                text: "帮派公告"
            }
            ScrollText {
                Layout.fillHeight: true
                Layout.fillWidth: true
                rich: vm.AnnouncementText || "选择一个帮派，看看它的公告"
            }
            HBox {
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.申请入帮
                    enabled: vm.HasSelection
                    text: "申请入帮"
                }
                ActionButton {
                    Layout.fillWidth: true
                    command: vm.一键申请
                    kind: "secondary"
                    text: "一键申请"
                }
            }
            ActionButton {
                Layout.fillWidth: true
                command: vm.FactionCreate
                kind: "gold"
                text: "创建帮派"
            }
        }
    }
}
