import Kit

Panel {
    preferredWidth: 860
    title: "称谓"
    footer: [
        ActionButton {
            command: vm.UpCommand
            enabled: vm.HasSelected
            kind: "primary"
            text: "佩戴"
            visible: !vm.IsTitleActive
        },
        ActionButton {
            command: vm.DownCommand
            kind: "secondary"
            text: "卸下"
            visible: vm.IsTitleActive
        }
    ]

    Split {
        Pane {
            weight: 1

            ScrollList {
                emptyText: "还没有获得称谓"
                model: vm.ViewModelList

                Card {
                    command: row.ClickCommand
                    padding: Theme.gap
                    selected: row.Selected
                    width: parent ? parent.width : 0

                    HBox {
                        Label {
                            Layout.fillWidth: true
                            lines: 1
                            text: row.Title
                            tone: "accent"
                        }
                        Tag {
                            color: Theme.jade
                            text: "已佩戴"
                            visible: row.Active
                        }
                    }
                }
            }
        }
        Pane {
            weight: 1

            Heading {
                text: "称谓说明"
            }
            Label {
                Layout.fillWidth: true
                text: vm.Content
                visible: vm.Content !== ""
            }
            Hint {
                text: vm.HasSelected ? "正在查询……" : "选择一个称谓，查看它的来历"
                visible: vm.Content === ""
            }
        }
    }
}
