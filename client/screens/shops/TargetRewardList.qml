import Kit

// The rewards of a target: what each gives, as the server writes it, and how far the player has come.
ScrollList {
    Layout.fillHeight: true
    Layout.fillWidth: true
    emptyText: "暂无奖励"
    model: vm.ViewModelList

    Card {
        dimmed: row.Received

        HBox {
            VBox {
                Layout.fillWidth: true

                Label {
                    size: Theme.largeText
                    text: row.PropListString
                }
                Label {
                    text: row.ProgressText
                    tone: "faded"
                }
            }
            ClaimButton {
            }
        }
    }
}
