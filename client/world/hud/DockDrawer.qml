import Kit

Panel {
    readonly property var dock: sources.视图_Dock

    closeOnScrim: true
    preferredWidth: Theme.portrait ? 620 : 760
    title: vm.Title

    Grid {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        Layout.topMargin: Theme.gap
        columnSpacing: Theme.portrait ? 44 : 26
        columns: Theme.portrait ? 4 : 6
        rowSpacing: 26
        visible: vm.ItemList.count > 0

        Repeater {
            model: vm.ItemList

            DockButton {
                size: 88
            }
        }
    }
    Card {
        visible: vm.ShowsServer

        HBox {
            VBox {
                spacing: 2

                Label {
                    lines: 1
                    text: `${dock?.GlobalServer ? "跨服" : "所在服务器"} · ${dock?.ServerName ?? ""}`
                }
                Label {
                    lines: 1
                    size: Theme.smallText + 1
                    text: dock?.GlobalServer ? `本服：${dock.OriginalServerName}` : "前往跨服，与各服豪杰相会"
                    tone: "faded"
                }
            }
            ActionButton {
                command: dock?.GlobalServer ? dock.返回本服 : dock?.进入跨服
                compact: true
                kind: "good"
                text: dock?.GlobalServer ? "返回本服" : "进入跨服"
            }
        }
    }
}
