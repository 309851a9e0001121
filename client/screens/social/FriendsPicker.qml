import Kit

// What the lists of suggested, found and asking players share: the rows, the chosen one, and the page's own
// controls above and its buttons below.
Panel {
    id: page

    property alias above: top.data
    property alias buttons: foot.data
    property string emptyText
    property string prompt

    preferredWidth: 1100
    title: "好友"

    FriendsTabs {
    }
    VBox {
        id: top
        Layout.fillHeight: false
    }
    Split {
        Pane {
            weight: 3

            ScrollList {
                emptyText: page.emptyText
                model: vm.ViewModelList

                ListRow {
                    command: row.ClickCommand
                    detail: row.LevelText
                    objectName: row.Name
                    portrait: row.Sprite
                    selected: row.Selected
                    title: row.Title
                }
            }
        }
        Pane {
            weight: Theme.portrait ? 0 : 2

            Card {
                Layout.fillHeight: !Theme.portrait
                Layout.fillWidth: true
                dark: true
                spacing: Theme.gap

                EmptyState {
                    Layout.fillHeight: true
                    text: page.prompt
                    visible: !vm.HasSelectedItem
                }
                HBox {
                    visible: vm.HasSelectedItem

                    Portrait {
                        key: vm.SelectedSprite
                        size: 96
                    }
                    Label {
                        Layout.fillWidth: true
                        lines: 2
                        size: Theme.largeText
                        text: vm.SelectedName
                        tone: "gold"
                    }
                }
                // The figure of the chosen player's class; the requests carry none.
                ModelPreview {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    implicitHeight: Theme.portrait ? 160 : 240
                    model: vm.ModelName
                    visible: vm.HasSelectedItem && vm.ModelName !== ""
                }
                Spacer {
                    visible: !Theme.portrait && (!vm.HasSelectedItem || vm.ModelName === "")
                }
                HBox {
                    id: foot
                }
            }
        }
    }
}
