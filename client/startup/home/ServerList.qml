import Kit

Panel {
    preferredHeight: Theme.portrait ? 860 : 560
    preferredWidth: 940
    title: "选择服务器"

    HBox {
        Layout.fillHeight: true
        spacing: Theme.padding

        ScrollList {
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.portrait ? 168 : 200
            model: vm.CategoryModelList

            Card {
                command: row.ClickCommand
                dark: !row.Selected
                padding: 15
                selected: row.Selected

                Label {
                    centered: true
                    lines: 1
                    size: Theme.bodyText + 2
                    text: row.CategoryName
                    tone: row.Selected ? "accent" : ""
                }
            }
        }
        VBox {
            CellGrid {
                cellHeight: 100
                cellWidth: 320
                emptyText: "这里还没有服务器"
                model: vm.ViewModelList

                Card {
                    command: row.ClickCommand
                    selected: row.Selected

                    HBox {
                        Tag {
                            color: Theme.inkRaised
                            text: `${row.ServerId}区`
                        }
                        Label {
                            Layout.fillWidth: true
                            lines: 1
                            size: Theme.largeText
                            text: row.ServerName
                        }
                        Tag {
                            color: Theme.jade
                            text: "推荐"
                            visible: row.Recommended
                        }
                    }
                    HBox {
                        spacing: Theme.smallGap

                        Glyph {
                            color: row.HasPlayer ? Theme.lacquer : Theme.fadedInk
                            name: "person"
                            size: 20
                        }
                        Label {
                            Layout.fillWidth: true
                            lines: 1
                            text: row.HasPlayer ? `${row.PlayerName}　${row.Level}级` : "尚无角色"
                            tone: row.HasPlayer ? "accent" : "faded"
                        }
                    }
                }
            }
            ActionButton {
                Layout.alignment: Qt.AlignHCenter
                command: vm.Refresh
                glyph: "refresh"
                kind: "secondary"
                text: "重新获取"
                visible: vm.ViewModelList.count === 0
            }
        }
    }
}
